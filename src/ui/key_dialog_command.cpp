#include "ui/key_dialog_command.h"

KeyDialogCommand keyDialogCommand(std::uintptr_t wParam)
{
    switch (wParam & 0xFFFF) {
    case 1:
        return KeyDialogCommand::accept;
    case 2:
        return KeyDialogCommand::cancel;
    default:
        return KeyDialogCommand::notHandled;
    }
}
