#pragma once
// The Glyphon key dialog: a modal dialog (template 102) holding the system's
// hot-key control, in which the user picks the key that begins a sequence.
// OK stores the control's code in glyphonKey and then brings the activation
// in line with it (no key: off; a key while off: on); Cancel, the close box
// and a dialog that cannot appear change nothing. While it runs,
// keyDialogOpen lets every key pass the key intake unexamined.
//
// The dialog procedure, by message:
// | WM_INITDIALOG  | centerDialog; subclass control 1011 (id 1); HKM_SETHOTKEY with glyphonKey; |
// |                | NPPM_DARKMODESUBCLASSANDTHEME (dmfInit, the dialog); TRUE                   |
// | WM_COMMAND 1   | HKM_GETHOTKEY, stored in glyphonKey; ends with 0 (OK); TRUE                 |
// | WM_COMMAND 2   | ends with 1 (Cancel); TRUE                                                  |
// | WM_COMMAND any | FALSE                                                                       |
// | WM_DESTROY     | removes the subclass; TRUE                                                  |
// A failure inside the procedures ends the dialog as Cancel; its text is
// shown in a message box once the dialog has closed.
#include <cstdint>

void showGlyphonKeyDialog();

inline constexpr int glyphonKeyDialogTemplate = 102;
inline constexpr int hotkeyControlId = 1011;
inline constexpr unsigned hotkeyControlSubclassId = 1;

// Dialog results.
inline constexpr int keyDialogOk = 0;
inline constexpr int keyDialogCancel = 1;
inline constexpr int keyDialogFailed = -1; // the dialog could not be created

// What the dialog procedure does with a WM_COMMAND, by the command identifier.
enum class KeyDialogCommand {
    notHandled, // answer FALSE
    accept,     // store the control's code, end with keyDialogOk
    cancel,     // end with keyDialogCancel
};
KeyDialogCommand keyDialogCommand(std::uintptr_t wParam);

// The code the control shows at initialisation (HKM_SETHOTKEY's wParam): the
// setting's whole value; the control keeps its low 16 bits.
std::uintptr_t keyDialogInitialCode();

// OK: stores the control's answer to HKM_GETHOTKEY (its low 16 bits).
void acceptGlyphonKey(std::intptr_t hotkeyAnswer);

// After the dialog closed with this result: OK with no key assigned ends
// with the Glyphon key off (no hook, glyphonEnabled false, "Enabled"
// unchecked) when anything of it was on; OK with a key switches on when
// glyphonEnabled is false; anything else changes nothing.
void applyKeyDialogResult(int result);
