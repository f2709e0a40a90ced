#include "message_pump.h"

namespace {

HWND modelessDialog = nullptr;

} // namespace

void setModelessDialog(HWND dialog) { modelessDialog = dialog; }

void pumpUntilQuiet()
{
    const DWORD quiet = 40;
    DWORD lastMessage = GetTickCount();
    const DWORD start = lastMessage;
    while (GetTickCount() - lastMessage < quiet && GetTickCount() - start < 3000) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (modelessDialog == nullptr || !IsWindow(modelessDialog) || !IsDialogMessageW(modelessDialog, &message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
            // A thread timer (the scripted user's) ticks all the time: it is no sign of input still arriving.
            if (message.message != WM_TIMER) {
                lastMessage = GetTickCount();
            }
        }
        Sleep(2);
    }
}
