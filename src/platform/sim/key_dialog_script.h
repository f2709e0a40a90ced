#pragma once
// The Glyphon key dialog in the scripted user's terms: what the dialog showed
// when it appeared, and what the user then does in it.
#include <cstdint>
#include <vector>

#include "host/host_types.h"

struct KeyDialogRequest {
    WindowHandle owner = nullptr;
    std::uint16_t shownCode = 0; // the hot-key control's code as the dialog appeared
};

// One key typed into the dialog: pressed with the modifiers held, then released.
struct DialogKey {
    unsigned virtualKey = 0;
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool extended = false; // the separate block's key, the keypad's Enter
    int repeats = 0;       // auto-repeats of the key held down before its release
};

enum class KeyDialogButton {
    none,   // the keys end the dialog themselves (Enter on OK)
    ok,     // then OK is clicked
    cancel, // then Cancel is clicked
};

struct KeyDialogReply {
    std::vector<DialogKey> keys; // typed in order, the focus where the dialog put it
    KeyDialogButton button = KeyDialogButton::ok;
    // Typed faster than the dialog takes them: every key is pressed and
    // released (one SendInput) before the dialog handles the first.
    bool queued = false;
};
