#pragma once
// The test host's message loop, as the editor runs its own: keys for the
// modeless dialog go through IsDialogMessageW, everything else is translated
// and dispatched. The plug-in's message hook sees each message as it is taken.
#include <windows.h>

// The modeless dialog whose keys IsDialogMessageW handles (null: none).
void setModelessDialog(HWND dialog);

// Takes and dispatches messages until none has arrived for a while: input
// injected with SendInput comes back through the queue after the call.
void pumpUntilQuiet();

// Takes messages until `done` holds or about `timeoutMs` have passed; true if it held.
template <typename Condition>
bool pumpUntil(Condition done, DWORD timeoutMs = 3000)
{
    const DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start > timeoutMs) {
            return false;
        }
        pumpUntilQuiet();
    }
    return true;
}
