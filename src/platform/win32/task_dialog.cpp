// Task dialogs on Windows: the system's TaskDialog, inside the library's
// activation context (task dialogs exist only in the common controls 6).
#include "ui/task_dialog.h"

#include "platform/win32/dialog_activation.h"
#include "platform/win32/wide_text.h"

#include <commctrl.h>

#include <string>

namespace {

PCWSTR systemIcon(TaskDialogIcon icon)
{
    switch (icon) {
    case TaskDialogIcon::warning:
        return TD_WARNING_ICON;
    case TaskDialogIcon::error:
        return TD_ERROR_ICON;
    case TaskDialogIcon::information:
        return TD_INFORMATION_ICON;
    case TaskDialogIcon::none:
        break;
    }
    return nullptr;
}

} // namespace

TaskDialogAnswer showTaskDialog(const TaskDialogRequest& request)
{
    const std::wstring title = wide(request.title);
    const std::wstring instruction = wide(request.mainInstruction);
    const std::wstring content = wide(request.content);
    const DialogActivation activation;
    int pressed = 0;
    if (FAILED(TaskDialog(static_cast<HWND>(request.owner), nullptr, title.c_str(), instruction.c_str(),
                          content.c_str(), static_cast<TASKDIALOG_COMMON_BUTTON_FLAGS>(request.commonButtons),
                          systemIcon(request.icon), &pressed))) {
        return TaskDialogAnswer::none;
    }
    return static_cast<TaskDialogAnswer>(pressed);
}
