#pragma once
// What the user definitions file chooser shows and decides, apart from the
// dialog that shows it: its settings and custom controls, the outcome of the
// dialog's result, the check of a confirmed file, and carrying the outcome out.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "host/host_types.h"
#include "ui/task_dialog.h"

inline constexpr char16_t userDefinitionsChooserTitle[] = u"Glyphon: Select or edit a user definitions file";
inline constexpr char16_t userDefinitionsFileTypes[] =
    u"JSON Files (*.jsonc; *.json; *.json5)|*.jsonc;*.json;*.json5|All Files (*.*)|*.*";
inline constexpr unsigned userDefinitionsFileTypeIndex = 1; // the first type, counted from 1
// FOS_FORCEFILESYSTEM | FOS_FILEMUSTEXIST, in place of the dialog's defaults.
inline constexpr unsigned userDefinitionsChooserOptions = 0x1040;
inline constexpr char16_t userDefinitionsDefaultExtension[] = u"jsonc";

// The custom controls: a "None" push button beside the dialog's own buttons,
// and a drop-down on the Open button whose first item labels it.
inline constexpr unsigned noneButtonId = 1;
inline constexpr char16_t noneButtonText[] = u"None";
inline constexpr unsigned openDropDownId = 2;
inline constexpr unsigned selectItemId = 21;
inline constexpr char16_t selectItemText[] = u"Select";
inline constexpr unsigned editItemId = 22;
inline constexpr char16_t editItemText[] = u"Edit";

// The system's result of a dialog the user cancelled: HRESULT_FROM_WIN32(ERROR_CANCELLED).
inline constexpr std::int32_t cancelledResult = static_cast<std::int32_t>(0x800704C7u);

enum class ChooserOutcome {
    switchOff, // "None" while user definitions are on: off, and reload
    nothing,   // "None" while they are off, or a cancel
    fail,      // the dialog failed: its runtime error ends the command
    select,    // the confirmed file becomes the user definitions file, on, reload
    edit,      // the host opens the confirmed file, which is then watched
};

// From Show's result, the setting userDefinitionsEnabled and the item of the
// Open button's drop-down in force at the confirmation (none when asking for
// it failed, which counts as "Edit"). A result whose low 16 bits are
// ERROR_CANCELLED (1223), or any result above 0, ended the dialog without a
// file: 1 is the "None" button, the others a cancel.
ChooserOutcome chooserOutcome(std::int32_t showResult, bool userDefinitionsOn, std::optional<unsigned> selectedItem);

// Whether the dialog ended without a file ("None" or a cancel), so no result is read.
inline bool endedWithoutFile(std::int32_t showResult)
{
    return (static_cast<std::uint32_t>(showResult) & 0xFFFFu) == 1223u || showResult > 0;
}

// Carries an outcome out: the settings, loadDefinitions, or NPPM_DOOPEN and
// the watch. path: the confirmed file (for select and edit).
void carryOutChooserOutcome(ChooserOutcome outcome, const std::u16string& path);

// The check made when the user confirms a file, before the dialog closes: a
// file for "Edit" is not examined; one that cannot be opened is accepted
// (the reload then switches user definitions off again); one that is JSON of
// any kind is accepted; only one that is not valid JSON is refused.
enum class ConfirmationVerdict { accept, refuse };
ConfirmationVerdict confirmationVerdict(std::optional<unsigned> selectedItem,
                                        const std::optional<nlohmann::json>& fileContent);

// The error task dialog that refuses a file that is not valid JSON.
TaskDialogRequest invalidJsonFileDialog(WindowHandle owner, const std::u16string& path);

// The whole check, as the dialog runs it: reads the file only when it is to
// be examined (resultPath gives its path), and shows the error task dialog,
// owned by the dialog's window (dialogWindow, asked only then), before refusing.
ConfirmationVerdict examineConfirmedFile(std::optional<unsigned> selectedItem,
                                         const std::function<std::u16string()>& resultPath,
                                         const std::function<WindowHandle()>& dialogWindow);

// examineConfirmedFile as the dialog's confirmation handler runs it, inside
// the system's dialog: a failure in it is told in a warning message box
// "Glyphon" with the exception's text, owned by the dialog's window, and the
// file is refused, so the chooser stays open as it does for a file it
// refuses. Nothing leaves it.
ConfirmationVerdict checkConfirmedFile(std::optional<unsigned> selectedItem,
                                       const std::function<std::u16string()>& resultPath,
                                       const std::function<WindowHandle()>& dialogWindow) noexcept;
