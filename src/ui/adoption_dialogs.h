#pragma once
// The two task dialogs about adopting a user definitions file, as requests.
#include <string>

#include "host/host_types.h"
#include "ui/task_dialog.h"

// "Load this file as your user definitions file?" with Yes and No, no icon.
TaskDialogRequest adoptionQuestion(const std::u16string& path, WindowHandle owner);

// "Invalid JSON file" with one OK button and the warning icon.
TaskDialogRequest invalidJsonWarning(const std::u16string& path, WindowHandle owner);

// "Cannot open file" with one OK button and the warning icon: the file to
// adopt vanished or cannot be read, and nothing is adopted.
TaskDialogRequest cannotOpenFileWarning(const std::u16string& path, WindowHandle owner);
