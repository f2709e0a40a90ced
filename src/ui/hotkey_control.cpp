#include "ui/hotkey_control.h"

#include "engine/input_injection.h"
#include "engine/key_codes.h"
#include "engine/keyboard.h"

HotkeyKeyAction hotkeyControlKeyDown(unsigned virtualKey, std::uint32_t keyFlags)
{
    const bool shiftHeld = getKeyState(static_cast<int>(VK_SHIFT)) < 0;
    const bool controlHeld = getKeyState(static_cast<int>(VK_CONTROL)) < 0;
    const HotkeyKeyAction action = hotkeyKeyAction(virtualKey, shiftHeld, controlHeld, keyFlags);
    if (action.kind == HotkeyKeyKind::lockKeyEcho) {
        InputRecord events[2];
        const bool keyDown = getAsyncKeyState(static_cast<int>(virtualKey & 0xFF)) < 0;
        if (const unsigned count = lockKeyEcho(virtualKey, keyFlags, messageExtraInfo(), keyDown, events); count != 0) {
            sendInput(count, events);
        }
    }
    return action;
}
