#include "support/desktop_scope.h"

#include <windows.h>

#include "host/host_context.h"

namespace {

void drainMessages()
{
    MSG message;
    for (int round = 0; round < 10; ++round) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        Sleep(5);
    }
}

} // namespace

DesktopScope::DesktopScope()
{
    host.moduleInstance = GetModuleHandleW(nullptr);
    drainMessages();
}

bool desktopIsReal() { return true; }

void takeWaitingMessages() { drainMessages(); }

DesktopScope::~DesktopScope()
{
    host.moduleInstance = nullptr;
    drainMessages();
    // Whatever runs next on the desktop starts with Caps Lock off.
    if (GetKeyState(VK_CAPITAL) & 1) {
        INPUT tap[2] = {};
        for (INPUT& input : tap) {
            input.type = INPUT_KEYBOARD;
            input.ki.wVk = VK_CAPITAL;
            input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(VK_CAPITAL, MAPVK_VK_TO_VSC));
        }
        tap[1].ki.dwFlags = KEYEVENTF_KEYUP;
        SendInput(2, tap, sizeof(INPUT));
        drainMessages();
    }
}
