#pragma once
// The Glyphon key dialog: a modal dialog (template 102) holding the system's
// hot-key control, in which the user picks the key that begins a sequence.
// The command builds the request (glyphonKey shown), the platform runs the
// dialog (ui/key_dialog_window.h), and the command applies the outcome: OK
// stores the control's code in glyphonKey and then brings the activation in
// line with it (engine/activation.h: no key, off; a key while off, on);
// Cancel, the close box and a dialog that cannot appear change nothing.
// While it runs, keyDialogOpen lets every key pass the key intake unexamined.
//
// The dialog procedure, by message:
// | WM_INITDIALOG  | centerDialog; subclass control 1011 (id 1); HKM_SETHOTKEY with the        |
// |                | request's code; NPPM_DARKMODESUBCLASSANDTHEME (dmfInit, the dialog); TRUE |
// | WM_COMMAND 1   | HKM_GETHOTKEY, kept as the outcome's code; ends with 0 (OK); TRUE           |
// | WM_COMMAND 2   | ends with 1 (Cancel); TRUE                                                  |
// | WM_COMMAND any | FALSE                                                                       |
// | WM_DESTROY     | removes the subclass; TRUE                                                  |
// A failure inside the procedures ends the dialog as Cancel; its text is
// shown in a message box once the dialog has closed.
#include <cstdint>

#include "ui/key_dialog_command.h"
#include "ui/key_dialog_window.h"

void showGlyphonKeyDialog();

inline constexpr int glyphonKeyDialogTemplate = 102;
inline constexpr int hotkeyControlId = 1011;
inline constexpr unsigned hotkeyControlSubclassId = 1;

// Dialog results.
inline constexpr int keyDialogOk = 0;
inline constexpr int keyDialogCancel = 1;
inline constexpr int keyDialogFailed = -1; // the dialog could not be created

// After the dialog closed: OK stores its code in glyphonKey and carries out
// the activation's step for the key (engine/activation.h); anything else
// changes nothing. A failure to store the key becomes the outcome's failure
// (the dialog then ends as Cancel).
void applyKeyDialogOutcome(KeyDialogOutcome& outcome);
