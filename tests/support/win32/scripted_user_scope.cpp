// Drives the system's real message boxes from the scripted user's script.
#include "support/scripted_user_scope.h"

#include "support/win32/dialog_windows.h"
#include "support/win32/file_chooser_driver.h"
#include "support/win32/task_dialog_driver.h"
#include "support/win32/about_dialog_driver.h"
#include "support/win32/key_dialog_driver.h"

#include "ui/message_box_buttons.h"

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

HWND answeredBox = nullptr; // the box already pressed, which may linger a moment

MessageBoxIcon iconOf(HICON icon)
{
    const struct {
        LPCWSTR id;
        MessageBoxIcon icon;
    } icons[] = {{IDI_HAND, MessageBoxIcon::error},
                 {IDI_QUESTION, MessageBoxIcon::question},
                 {IDI_EXCLAMATION, MessageBoxIcon::warning},
                 {IDI_ASTERISK, MessageBoxIcon::information}};
    for (const auto& known : icons) {
        if (icon != nullptr && icon == LoadIconW(nullptr, known.id)) {
            return known.icon;
        }
    }
    return MessageBoxIcon::none;
}

struct Child {
    HWND window;
    int id;
    int left;
};

struct ReadBox {
    MessageBoxRequest request;
    std::vector<Child> buttons; // left to right
    bool recognised = true;
};

BOOL CALLBACK collectChild(HWND child, LPARAM context)
{
    auto& box = *reinterpret_cast<ReadBox*>(context);
    if (!IsWindowVisible(child)) {
        return TRUE;
    }
    const std::wstring kind = className(child);
    if (kind == L"Button") {
        RECT rect = {};
        GetWindowRect(child, &rect);
        box.buttons.push_back({child, GetDlgCtrlID(child), rect.left});
    } else if (kind == L"Static") {
        if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
            box.request.icon = iconOf(reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0)));
        } else {
            const std::u16string text = windowText(child);
            if (!text.empty()) {
                box.request.text = text;
            }
        }
    }
    return TRUE;
}

// Reads a shown box back into the terms of the request that made it.
ReadBox readBox(HWND dialog)
{
    ReadBox box;
    box.request.owner = GetWindow(dialog, GW_OWNER);
    box.request.caption = windowText(dialog);
    EnumChildWindows(dialog, collectChild, reinterpret_cast<LPARAM>(&box));
    std::sort(box.buttons.begin(), box.buttons.end(), [](const Child& a, const Child& b) { return a.left < b.left; });

    std::vector<MessageBoxAnswer> answers;
    for (const Child& button : box.buttons) {
        answers.push_back(static_cast<MessageBoxAnswer>(button.id));
    }
    box.recognised = false;
    for (const MessageBoxButtons kind :
         {MessageBoxButtons::ok, MessageBoxButtons::okCancel, MessageBoxButtons::abortRetryIgnore,
          MessageBoxButtons::yesNoCancel, MessageBoxButtons::yesNo, MessageBoxButtons::retryCancel}) {
        if (messageBoxButtonAnswers(kind) == answers) {
            box.request.buttons = kind;
            box.recognised = true;
        }
    }

    // The default button has the focus when the box opens (Wine leaves the
    // dialog's default identifier at IDOK whatever the box's default is).
    int defaultId = 0;
    if (HWND focus = GetFocus(); focus != nullptr && GetParent(focus) == dialog) {
        defaultId = GetDlgCtrlID(focus);
    }
    for (const Child& button : box.buttons) {
        if (defaultId == 0 && (GetWindowLongW(button.window, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
            defaultId = button.id;
        }
    }
    const MessageBoxDefault defaults[] = {MessageBoxDefault::first, MessageBoxDefault::second,
                                          MessageBoxDefault::third};
    for (std::size_t i = 0; i < box.buttons.size() && i < 3; ++i) {
        if (box.buttons[i].id == defaultId) {
            box.request.defaultButton = defaults[i];
        }
    }
    return box;
}

BOOL CALLBACK findBox(HWND window, LPARAM found)
{
    // The system's message boxes (not the file dialog's own: its driver's), and
    // dialogs of the plug-in's own that a driver knows (About, the key dialog).
    const DialogKind kind = dialogKind(window);
    if (window != answeredBox && IsWindowVisible(window) &&
        ((kind == DialogKind::messageBox && dialogKind(GetWindow(window, GW_OWNER)) != DialogKind::fileDialog) ||
         (kind == DialogKind::other && className(window) == L"#32770"))) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

void answerMessageBoxes()
{
    if (answeredBox != nullptr && !IsWindow(answeredBox)) {
        answeredBox = nullptr;
    }
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), findBox, reinterpret_cast<LPARAM>(&dialog));
    if (driveKeyDialog(dialog)) {
        return;
    }
    if (dialog == nullptr) {
        return;
    }
    answeredBox = dialog;
    if (answerAboutDialog(dialog) || dialogKind(dialog) != DialogKind::messageBox) {
        return;
    }
    const ReadBox box = readBox(dialog);
    const std::string what = describeForTest(box.request.text);
    if (!box.recognised) {
        scriptedUser.surprises.push_back("message box with unrecognised buttons: " + what);
    }
    const MessageBoxAnswer enter = messageBoxDefaultAnswer(box.request.buttons, box.request.defaultButton);
    MessageBoxAnswer answer = enter;
    if (const auto reply = scriptedUser.messageBoxes.respond(box.request)) {
        answer = *reply;
    } else {
        scriptedUser.surprises.push_back("message box with no scripted reply: " + what);
    }
    const auto pressed = std::find_if(box.buttons.begin(), box.buttons.end(),
                                      [&](const Child& button) { return button.id == static_cast<int>(answer); });
    if (pressed == box.buttons.end()) {
        scriptedUser.surprises.push_back("scripted reply names no button of the message box: " + what);
        answer = enter;
    }
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(answer), BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, static_cast<int>(answer))));
}

// Each kind of dialog has its driver. A driver only posts what the user does,
// so the timer returns before the dialog reacts; the guard keeps a nested
// modal loop (a dialog's own message box) from running the timer inside itself.
void CALLBACK onTimer(HWND, UINT, UINT_PTR, DWORD)
{
    static bool running = false;
    if (running) {
        return;
    }
    running = true;
    answerFileChoosers();
    answerTaskDialogs();
    answerMessageBoxes();
    running = false;
}

} // namespace

ScriptedUserScope::ScriptedUserScope()
{
    resetScriptedUser();
    answeredBox = nullptr;
    resetTaskDialogDriver();
    resetKeyDialogDriver();
    resetFileChooserDriver();
    timer = SetTimer(nullptr, 0, 20, onTimer);
}

ScriptedUserScope::~ScriptedUserScope()
{
    KillTimer(nullptr, static_cast<UINT_PTR>(timer));
    answeredBox = nullptr;
    resetTaskDialogDriver();
    resetKeyDialogDriver();
    resetFileChooserDriver();
    resetScriptedUser();
}
