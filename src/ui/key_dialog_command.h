#pragma once
// The Glyphon key dialog's commands, as its dialog procedure decides them.
// Pure, in the foundation: it calls no platform service, so the services may
// use it.
#include <cstdint>

// What the dialog procedure does with a WM_COMMAND, by the command identifier.
enum class KeyDialogCommand {
    notHandled, // answer FALSE
    accept,     // keep the control's code, end with keyDialogOk
    cancel,     // end with keyDialogCancel
};
KeyDialogCommand keyDialogCommand(std::uintptr_t wParam);
