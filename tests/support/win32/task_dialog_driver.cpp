#include "support/win32/task_dialog_driver.h"

#include "platform/sim/scripted_user.h"
#include "support/win32/dialog_windows.h"
#include "ui/task_dialog_buttons.h"

#include <windows.h>

#include <algorithm>
#include <vector>

namespace {

HWND answeredDialog = nullptr; // the dialog already pressed, which may linger a moment

TaskDialogIcon iconOf(HICON icon)
{
    const struct {
        LPCWSTR id;
        TaskDialogIcon icon;
    } icons[] = {{IDI_ERROR, TaskDialogIcon::error},
                 {IDI_WARNING, TaskDialogIcon::warning},
                 {IDI_INFORMATION, TaskDialogIcon::information}};
    for (const auto& known : icons) {
        if (icon != nullptr && icon == LoadIconW(nullptr, known.id)) {
            return known.icon;
        }
    }
    return TaskDialogIcon::none;
}

// The common button flag of a button identifier; 0 for a button of no common kind.
unsigned commonButtonOf(int id)
{
    switch (id) {
    case IDOK:
        return taskDialogOkButton;
    case IDYES:
        return taskDialogYesButton;
    case IDNO:
        return taskDialogNoButton;
    case IDCANCEL:
        return taskDialogCancelButton;
    case IDRETRY:
        return taskDialogRetryButton;
    case IDCLOSE:
        return taskDialogCloseButton;
    default:
        return 0;
    }
}

struct ReadDialog {
    TaskDialogRequest request;
    std::vector<std::u16string> texts; // the text statics, in order
    std::vector<int> buttonIds;
    bool unknownButton = false;
};

BOOL CALLBACK collectChild(HWND child, LPARAM context)
{
    auto& read = *reinterpret_cast<ReadDialog*>(context);
    if (!IsWindowVisible(child)) {
        return TRUE;
    }
    const std::wstring kind = className(child);
    if (kind == L"Button") {
        const int id = GetDlgCtrlID(child);
        read.buttonIds.push_back(id);
        const unsigned flag = commonButtonOf(id);
        read.request.commonButtons |= flag;
        if (flag == 0 && id >= firstOwnButton) {
            read.request.ownButtons.push_back({id, windowText(child)});
        } else {
            read.unknownButton = read.unknownButton || flag == 0;
        }
    } else if (kind == L"Static" && GetDlgCtrlID(child) == 0) {
        if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
            read.request.icon = iconOf(reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0)));
        } else {
            read.texts.push_back(windowText(child));
        }
    }
    return TRUE;
}

ReadDialog readDialog(HWND dialog)
{
    ReadDialog read;
    read.request.owner = GetWindow(dialog, GW_OWNER);
    read.request.title = windowText(dialog);
    EnumChildWindows(dialog, collectChild, reinterpret_cast<LPARAM>(&read));
    if (!read.texts.empty()) {
        read.request.mainInstruction = read.texts[0];
    }
    if (read.texts.size() > 1) {
        read.request.content = read.texts[1];
    }
    return read;
}

BOOL CALLBACK findDialog(HWND window, LPARAM found)
{
    if (window != answeredDialog && IsWindowVisible(window) && dialogKind(window) == DialogKind::taskDialog) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

void answerTaskDialogs()
{
    if (answeredDialog != nullptr && !IsWindow(answeredDialog)) {
        answeredDialog = nullptr;
    }
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), findDialog, reinterpret_cast<LPARAM>(&dialog));
    if (dialog == nullptr) {
        return;
    }
    answeredDialog = dialog;
    const ReadDialog read = readDialog(dialog);
    const std::string what = describeForTest(read.request.mainInstruction);
    if (read.unknownButton || read.buttonIds.empty()) {
        scriptedUser.surprises.push_back("task dialog with unrecognised buttons: " + what);
    }
    const TaskDialogAnswer enter = taskDialogDefaultAnswer(read.request.commonButtons);
    TaskDialogAnswer answer = enter;
    if (const auto reply = scriptedUser.taskDialogs.respond(read.request)) {
        answer = *reply;
    } else {
        scriptedUser.surprises.push_back("task dialog with no scripted reply: " + what);
    }
    if (std::find(read.buttonIds.begin(), read.buttonIds.end(), static_cast<int>(answer)) == read.buttonIds.end()) {
        scriptedUser.surprises.push_back("scripted reply names no button of the task dialog: " + what);
        answer = enter;
    }
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(answer), BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, static_cast<int>(answer))));
}

void resetTaskDialogDriver() { answeredDialog = nullptr; }
