#pragma once
// The Glyphon key dialog's hot-key control subclass, on the platform's
// keyboard and injection: built into each form of the key dialog, with the
// keyboard and injection of that form.
#include <cstdint>

#include "ui/hotkey_keys.h"

// The subclass's handling of one key press with the platform's services:
// Shift and Ctrl from the thread's key state, the press's extra information,
// the lock-key echo injected. Answers what the window code still has to do.
HotkeyKeyAction hotkeyControlKeyDown(unsigned virtualKey, std::uint32_t keyFlags);
