// Task dialogs on Windows: the system's TaskDialog, inside the library's
// activation context (task dialogs exist only in the common controls 6).
#include "ui/task_dialog.h"

#include "platform/win32/dialog_activation.h"
#include "platform/win32/wide_text.h"
#include "ui/task_dialog_buttons.h"

#include <commctrl.h>

#include <string>
#include <vector>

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

// With buttons of the plug-in's own: the indirect form, which takes them.
TaskDialogAnswer showWithOwnButtons(const TaskDialogRequest& request, const std::wstring& title,
                                    const std::wstring& instruction, const std::wstring& content)
{
    std::vector<std::wstring> texts;
    for (const TaskDialogButton& button : request.ownButtons) texts.push_back(wide(button.text));
    std::vector<TASKDIALOG_BUTTON> buttons;
    for (std::size_t i = 0; i < texts.size(); ++i) buttons.push_back({request.ownButtons[i].id, texts[i].c_str()});
    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof config;
    config.hwndParent = static_cast<HWND>(request.owner);
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_POSITION_RELATIVE_TO_WINDOW;
    config.dwCommonButtons = static_cast<TASKDIALOG_COMMON_BUTTON_FLAGS>(request.commonButtons);
    config.pszWindowTitle = title.c_str();
    config.pszMainIcon = systemIcon(request.icon);
    config.pszMainInstruction = instruction.c_str();
    config.pszContent = content.c_str();
    config.cButtons = static_cast<UINT>(buttons.size());
    config.pButtons = buttons.data();
    // Enter presses the first common button, as without buttons of our own.
    config.nDefaultButton = static_cast<int>(taskDialogDefaultAnswer(request.commonButtons));
    const DialogActivation activation;
    int pressed = 0;
    if (FAILED(TaskDialogIndirect(&config, &pressed, nullptr, nullptr))) {
        return TaskDialogAnswer::none;
    }
    return static_cast<TaskDialogAnswer>(pressed);
}

} // namespace

TaskDialogAnswer showTaskDialog(const TaskDialogRequest& request)
{
    const std::wstring title = wide(request.title);
    const std::wstring instruction = wide(request.mainInstruction);
    const std::wstring content = wide(request.content);
    if (!request.ownButtons.empty()) {
        return showWithOwnButtons(request, title, instruction, content);
    }
    const DialogActivation activation;
    int pressed = 0;
    if (FAILED(TaskDialog(static_cast<HWND>(request.owner), nullptr, title.c_str(), instruction.c_str(),
                          content.c_str(), static_cast<TASKDIALOG_COMMON_BUTTON_FLAGS>(request.commonButtons),
                          systemIcon(request.icon), &pressed))) {
        return TaskDialogAnswer::none;
    }
    return static_cast<TaskDialogAnswer>(pressed);
}
