#pragma once
// What the Glyphon key dialog's hot-key control does with a key press: the
// control's subclass records keys the system's control would refuse or the
// dialog manager would take for itself, moves on to OK for a plain Enter,
// and switches a picked lock key back.
//
// | virtual key                      | held                | action                       |
// |----------------------------------|---------------------|------------------------------|
// | Backspace, Space                 | no Shift, Ctrl, Alt | pass on to the control       |
// | Enter                            | no Shift, Ctrl, Alt | move the focus on to OK      |
// | Backspace, Enter, Space          | Shift, Ctrl or Alt  | record the key               |
// | Tab, Escape, Delete, Menu key    | anything            | record the key               |
// | Caps Lock, Num Lock, Scroll Lock | anything            | lock-key echo, then pass on  |
// | any other key                    | anything            | pass on to the control       |
//
// Recorded code: the virtual key, + 0x100 Shift, + 0x200 Ctrl, + 0x400 Alt
// (bit 29 of the key flags), + 0x800 extended key (bit 24).
//
// Pure, in the foundation: it calls no platform service, so the services may
// use it.
#include <cstdint>

#include "engine/input_injection.h"

enum class HotkeyKeyKind {
    passOn,      // the control handles the key itself
    moveToOk,    // WM_NEXTDLGCTL to the dialog; the key goes no further
    record,      // HKM_SETHOTKEY with the code; the key goes no further
    lockKeyEcho, // the lock-key echo, then the control handles the key
};

struct HotkeyKeyAction {
    HotkeyKeyKind kind = HotkeyKeyKind::passOn;
    std::uint16_t code = 0; // for record

    friend bool operator==(const HotkeyKeyAction&, const HotkeyKeyAction&) = default;
};

// The table above for one WM_KEYDOWN or WM_SYSKEYDOWN.
HotkeyKeyAction hotkeyKeyAction(unsigned virtualKey, bool shiftHeld, bool controlHeld, std::uint32_t keyFlags);

// The subclass handled the key itself: the character message made from it
// must not reach the control either (some controls clear their code on it).
bool consumesCharacterMessage(const HotkeyKeyAction& action);

// The lock-key echo for one press of a lock key in the control, from the
// press's extra information and whether the key is down on the desktop:
// the user's press gets a tap of the same key, scan code and extended flag
// that switches the lock back (2 events, marked OwnInput::lockKeyEcho; see
// lockKeyTap); a press the plug-in injected itself (the echo, or a restore
// of the key intake arriving while the dialog is open) and an auto-repeat of
// a held key get nothing (0).
// The echo is told by its mark, so a picked lock key whose echo has not
// arrived yet leaves nothing behind for the next one.
unsigned lockKeyEcho(unsigned virtualKey, std::uint32_t keyFlags, std::uintptr_t extraInfo, bool keyDown,
                     InputRecord (&events)[2]);
