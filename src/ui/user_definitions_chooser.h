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
void selectUserDefinitionsFile();
