#pragma once
// "User definitions file...": the system's file-open dialog, owned by the
// host's main window, in which the user
// - selects a file (it must be valid JSON; otherwise the dialog says so and
//   stays open): it becomes the user definitions file, user definitions are
//   switched on and the definitions reloaded;
// - chooses "Edit" on the Open button: the host opens the file and it is
//   watched, so that saving or closing it offers to adopt it;
// - presses "None": user definitions are switched off and the definitions
//   reloaded, if they were on;
// - cancels: nothing changes.
// A dialog step that fails ends it by throwing std::runtime_error with the
// text "FileDialogBase: <step> failed with error code <number>.".
//
// The command (selectUserDefinitionsFile) builds the request, the platform
// runs the dialog (runUserDefinitionsChooser) with window calls only, and the
// command carries out how it ended (ui/user_definitions_choice.h).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "host/host_types.h"
#include "ui/user_definitions_choice.h"

void selectUserDefinitionsFile();

struct UserDefinitionsChooserRequest {
    WindowHandle owner = nullptr;
    std::u16string presetPath; // its folder and name start the dialog (the setting userDefinitionsFile)
    // The check of a file the user confirms, run before the dialog closes
    // (checkConfirmedFile); it must not throw.
    std::function<ConfirmationVerdict(std::optional<unsigned> selectedItem,
                                      const std::function<std::u16string()>& resultPath,
                                      const std::function<WindowHandle()>& dialogWindow)>
        check;
};

// How it ended: Show's result; for a confirmed file (result 0) its path and
// the Open button's item in force (none when asking for it failed).
struct UserDefinitionsChooserEnding {
    std::int32_t showResult = cancelledResult;
    std::u16string path;
    std::optional<unsigned> selectedItem;
};

// Platform service: shows the chooser modally. A step of setting the dialog
// up that fails throws the file dialog's runtime error.
UserDefinitionsChooserEnding runUserDefinitionsChooser(const UserDefinitionsChooserRequest& request);
