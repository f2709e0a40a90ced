#pragma once
// Puts the activation and the Glyphon key dialog's process-wide flags back to
// their state at library load, removing a hook a test left installed.
#include "engine/activation.h"
#include "ui/hotkey_keys.h"

inline void resetActivationState()
{
    if (keyboardHook != nullptr) {
        removeMessageHook(keyboardHook);
        keyboardHook = nullptr;
    }
    lockKeyEchoPending = false;
}
