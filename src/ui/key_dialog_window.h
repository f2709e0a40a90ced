#pragma once
// Platform service: runs the Glyphon key dialog modally (template 102 of the
// host record's module instance, owned by the host's main window) with the
// dialog procedure of glyphon_key_dialog.h, and answers how it ended.
#include <optional>
#include <string>

struct KeyDialogOutcome {
    int result = -1;                      // keyDialogOk, keyDialogCancel or keyDialogFailed
    std::optional<std::u16string> failure; // the text of a failure that ended it as Cancel
};

KeyDialogOutcome runGlyphonKeyDialog();
