#include "support/win32/file_chooser_driver.h"

#include "platform/sim/scripted_user.h"
#include "platform/win32/wide_text.h"
#include "support/win32/dialog_windows.h"

#include <windows.h>
#include <shobjidl.h>

#include <string>
#include <vector>

namespace {

// The controls of the system's dialog, by their identifiers in its template.
constexpr int fileNameEdit = 1152;  // edt1
constexpr int fileTypeCombo = 1136; // cmb1
constexpr int dropDownArrow = 1024; // psh1, beside the Open button

enum class Phase {
    readingMenu,   // the drop-down was opened to read its items
    answering,     // ready to take the reply
    acting,        // carrying out the steps
    choosingItem,  // the drop-down was opened to take an item
};

struct Driven {
    HWND dialog = nullptr;
    Phase phase = Phase::answering;
    FileChooserRequest request;
    std::size_t shownIndex = 0;
    std::vector<FileChooserStep> steps;
    std::size_t next = 0;
    std::u16string itemToChoose;
    HWND answeredBox = nullptr;
};

Driven driven;

struct Found {
    DialogKind kind;
    HWND owner; // the owner wanted; null for any
    HWND window = nullptr;
};

BOOL CALLBACK findKind(HWND window, LPARAM context)
{
    auto& found = *reinterpret_cast<Found*>(context);
    if (IsWindowVisible(window) && dialogKind(window) == found.kind &&
        (found.owner == nullptr || GetWindow(window, GW_OWNER) == found.owner)) {
        found.window = window;
        return FALSE;
    }
    return TRUE;
}

HWND findThreadDialog(DialogKind kind, HWND owner = nullptr)
{
    Found found{kind, owner};
    EnumThreadWindows(GetCurrentThreadId(), findKind, reinterpret_cast<LPARAM>(&found));
    return found.window;
}

BOOL CALLBACK findMenu(HWND window, LPARAM found)
{
    if (IsWindowVisible(window) && className(window) == L"#32768") {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

HWND findPopupMenu()
{
    HWND menu = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), findMenu, reinterpret_cast<LPARAM>(&menu));
    return menu;
}

struct Buttons {
    std::vector<HWND> windows;
};

// The custom push buttons: Wine puts each in a FloatNotifySink, with an id of its own.
BOOL CALLBACK collectCustomButton(HWND child, LPARAM context)
{
    if (className(child) == L"Button" && className(GetParent(child)) == L"FloatNotifySink" && IsWindowVisible(child)) {
        reinterpret_cast<Buttons*>(context)->windows.push_back(child);
    }
    return TRUE;
}

std::vector<HWND> customButtons(HWND dialog)
{
    Buttons buttons;
    EnumChildWindows(dialog, collectCustomButton, reinterpret_cast<LPARAM>(&buttons));
    return buttons.windows;
}

// Wine's item dialog keeps its object in the window's user data; through it
// the driver asks the dialog itself for its folder and options. (This reading
// back is for Wine only, as is the whole driver.)
void readFromDialogObject(HWND dialog, FileChooserRequest& request)
{
    auto* object = reinterpret_cast<IUnknown*>(GetWindowLongPtrW(dialog, GWLP_USERDATA));
    IFileDialog* fileDialog = nullptr;
    if (object == nullptr ||
        FAILED(object->QueryInterface(IID_IFileDialog, reinterpret_cast<void**>(&fileDialog)))) {
        scriptedUser.surprises.push_back("file dialog whose folder and options cannot be read");
        return;
    }
    IShellItem* folder = nullptr;
    if (SUCCEEDED(fileDialog->GetFolder(&folder))) {
        PWSTR path = nullptr;
        if (SUCCEEDED(folder->GetDisplayName(SIGDN_FILESYSPATH, &path))) {
            request.initialFolder = portable(path);
            CoTaskMemFree(path);
        }
        folder->Release();
    }
    FILEOPENDIALOGOPTIONS options = 0;
    if (SUCCEEDED(fileDialog->GetOptions(&options))) {
        request.options = options;
    }
    UINT typeIndex = 0;
    if (SUCCEEDED(fileDialog->GetFileTypeIndex(&typeIndex))) {
        request.selectedFileType = typeIndex;
    }
    fileDialog->Release();
}

FileChooserRequest readDialog(HWND dialog)
{
    FileChooserRequest request;
    request.owner = GetWindow(dialog, GW_OWNER);
    request.window = dialog;
    request.title = windowText(dialog);
    HWND types = GetDlgItem(dialog, fileTypeCombo);
    const LRESULT count = SendMessageW(types, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        const LRESULT length = SendMessageW(types, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
        std::wstring name(static_cast<std::size_t>(length) + 1, L'\0');
        SendMessageW(types, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(name.data()));
        name.resize(static_cast<std::size_t>(length));
        request.fileTypes.push_back(portable(name));
    }
    request.initialName = windowText(GetDlgItem(dialog, fileNameEdit));
    readFromDialogObject(dialog, request);
    for (HWND button : customButtons(dialog)) {
        request.pushButtons.push_back(windowText(button));
    }
    return request;
}

std::vector<std::u16string> menuItems(HWND menuWindow)
{
    std::vector<std::u16string> items;
    HMENU menu = reinterpret_cast<HMENU>(SendMessageW(menuWindow, MN_GETHMENU, 0, 0));
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        wchar_t text[256] = {};
        GetMenuStringW(menu, static_cast<UINT>(i), text, 256, MF_BYPOSITION);
        items.push_back(portable(text));
    }
    return items;
}

void post(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    PostMessageW(window, message, wParam, lParam);
}

void pressKey(HWND window, WPARAM key)
{
    post(window, WM_KEYDOWN, key, 1);
    post(window, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
}

void typeName(HWND dialog, const std::u16string& name)
{
    if (!name.empty()) {
        SetWindowTextW(GetDlgItem(dialog, fileNameEdit), wide(name).c_str());
    }
}

void act(HWND dialog)
{
    if (driven.next == driven.steps.size()) {
        scriptedUser.surprises.push_back("file chooser still open when its script ran out; cancelled");
        post(dialog, WM_COMMAND, IDCANCEL);
        driven.steps.push_back(cancelStep());
        ++driven.next;
        return;
    }
    const FileChooserStep& step = driven.steps[driven.next++];
    switch (step.action) {
    case FileChooserStep::Action::select:
        typeName(dialog, step.name);
        post(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
        break;
    case FileChooserStep::Action::edit:
        typeName(dialog, step.name);
        driven.itemToChoose = u"Edit";
        driven.phase = Phase::choosingItem;
        post(dialog, WM_COMMAND, MAKEWPARAM(dropDownArrow, BN_CLICKED));
        break;
    case FileChooserStep::Action::none:
        for (HWND button : customButtons(dialog)) {
            if (windowText(button) == u"None") {
                post(button, BM_CLICK);
                return;
            }
        }
        scriptedUser.surprises.push_back("file chooser without a \"None\" button; cancelled");
        post(dialog, WM_COMMAND, IDCANCEL);
        break;
    case FileChooserStep::Action::cancel:
        post(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
             reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
        break;
    case FileChooserStep::Action::escape:
        pressKey(GetDlgItem(dialog, fileNameEdit), VK_ESCAPE);
        break;
    case FileChooserStep::Action::closeBox:
        post(dialog, WM_CLOSE);
        break;
    case FileChooserStep::Action::fail:
        scriptedUser.surprises.push_back("a file dialog step cannot be made to fail on the system's dialog; cancelled");
        post(dialog, WM_COMMAND, IDCANCEL);
        break;
    }
}

// The popup menu of the Open button's drop-down is open: read it, or take an item.
void answerMenu(HWND menuWindow)
{
    const std::vector<std::u16string> items = menuItems(menuWindow);
    if (driven.phase == Phase::readingMenu) {
        driven.request.openMenuItems = items;
        pressKey(menuWindow, VK_ESCAPE);
        driven.phase = Phase::answering;
        return;
    }
    std::size_t index = 0;
    while (index < items.size() && items[index] != driven.itemToChoose) {
        ++index;
    }
    if (index == items.size()) {
        scriptedUser.surprises.push_back("the Open button's drop-down has no item \"Edit\"");
        pressKey(menuWindow, VK_ESCAPE);
    } else {
        // No item is highlighted when the menu opens: the first Down takes the first item.
        for (std::size_t i = 0; i <= index; ++i) {
            pressKey(menuWindow, VK_DOWN);
        }
        pressKey(menuWindow, VK_RETURN);
    }
    driven.phase = Phase::acting;
}

// The system's own message box over the dialog (a name that names no file).
void answerSystemMessage(HWND box)
{
    driven.answeredBox = box;
    HWND text = GetDlgItem(box, 0xFFFF);
    if (driven.shownIndex < scriptedUser.fileChoosers.shown.size()) {
        scriptedUser.fileChoosers.shown[driven.shownIndex].systemMessages.push_back(windowText(text));
    }
    post(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
}

} // namespace

void answerFileChoosers()
{
    HWND dialog = findThreadDialog(DialogKind::fileDialog);
    if (dialog == nullptr) {
        if (driven.dialog != nullptr && (driven.phase == Phase::readingMenu || driven.phase == Phase::answering)) {
            scriptedUser.surprises.push_back("file dialog closed before it was answered");
        }
        driven = Driven();
        return;
    }
    if (dialog != driven.dialog) {
        driven = Driven();
        driven.dialog = dialog;
        driven.request = readDialog(dialog);
        if (HWND arrow = GetDlgItem(dialog, dropDownArrow); arrow != nullptr && IsWindowVisible(arrow)) {
            driven.phase = Phase::readingMenu;
            post(dialog, WM_COMMAND, MAKEWPARAM(dropDownArrow, BN_CLICKED));
            return;
        }
        driven.phase = Phase::answering;
    }
    if (HWND menu = findPopupMenu(); menu != nullptr) {
        if (driven.phase == Phase::readingMenu || driven.phase == Phase::choosingItem) {
            answerMenu(menu);
        }
        return;
    }
    if (driven.answeredBox != nullptr && !IsWindow(driven.answeredBox)) {
        driven.answeredBox = nullptr;
    }
    if (HWND box = findThreadDialog(DialogKind::messageBox, dialog); box != nullptr) {
        if (box != driven.answeredBox) {
            answerSystemMessage(box);
        }
        return;
    }
    if (!IsWindowEnabled(dialog) || driven.phase == Phase::readingMenu || driven.phase == Phase::choosingItem) {
        return; // a nested dialog is open over it, or the drop-down is still opening
    }
    if (driven.phase == Phase::answering) {
        driven.shownIndex = scriptedUser.fileChoosers.shown.size();
        if (const auto reply = scriptedUser.fileChoosers.respond(driven.request)) {
            driven.steps = reply->steps;
        } else {
            scriptedUser.surprises.push_back("file chooser with no scripted reply");
            driven.steps = {cancelStep()};
        }
        driven.phase = Phase::acting;
    }
    act(dialog);
}

void resetFileChooserDriver() { driven = Driven(); }
