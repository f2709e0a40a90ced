#pragma once
// Platform service: runs the Glyphon key dialog modally (template 102 of the
// host record's module instance, owned by the host's main window) with the
// dialog procedure of glyphon_key_dialog.h, and answers how it ended.
#include <exception>

struct KeyDialogOutcome {
    int result = -1;           // keyDialogOk, keyDialogCancel or keyDialogFailed
    std::exception_ptr failure; // a failure that ended it as Cancel, told once it has closed
};

KeyDialogOutcome runGlyphonKeyDialog();
