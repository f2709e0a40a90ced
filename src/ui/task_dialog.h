#pragma once
// Task dialogs: the user-interface operation the plug-in uses for its
// questions and messages about user definitions files, in the system's own
// terms (the common buttons are the system's TDCBF_ flags, the answers its
// button identifiers), so the Windows side passes them straight through.
#include <string>
#include <vector>

enum TaskDialogCommonButton : unsigned {
    taskDialogOkButton = 0x01,
    taskDialogYesButton = 0x02,
    taskDialogNoButton = 0x04,
    taskDialogCancelButton = 0x08,
    taskDialogRetryButton = 0x10,
    taskDialogCloseButton = 0x20,
};

enum class TaskDialogIcon { none, warning, error, information };

// The button the user pressed; none when the dialog could not be shown.
enum class TaskDialogAnswer : int {
    none = 0,
    ok = 1,
    cancel = 2,
    retry = 4,
    yes = 6,
    no = 7,
    close = 8,
};

// A button of the plug-in's own, shown before the common buttons; the dialog
// answers its identifier (from firstOwnButton on) as a TaskDialogAnswer.
inline constexpr int firstOwnButton = 100;
struct TaskDialogButton {
    int id = firstOwnButton;
    std::u16string text;
};

struct TaskDialogRequest {
    void* owner = nullptr; // the owner window's handle; null for none
    std::u16string title;
    std::u16string mainInstruction;
    std::u16string content;
    unsigned commonButtons = 0; // TaskDialogCommonButton flags; 0 shows one OK button
    TaskDialogIcon icon = TaskDialogIcon::none;
    std::vector<TaskDialogButton> ownButtons;
};

// Shows the dialog modally and returns the button pressed.
TaskDialogAnswer showTaskDialog(const TaskDialogRequest& request);
