#include "support/win32/key_dialog_driver.h"

#include <commctrl.h>

#include <optional>
#include <vector>

#include "platform/sim/scripted_user.h"

namespace {

struct KeyDialogDrive {
    HWND dialog = nullptr;
    std::optional<KeyDialogReply> reply;
    std::size_t nextKey = 0;
    bool keyDown = false; // the next key's press was sent, its release is due
    int repeatsSent = 0;  // of the key held down
    bool buttonClicked = false;
    int ticksSinceDone = 0;
};

KeyDialogDrive drive;

HWND hotkeyControlOf(HWND dialog)
{
    return dialog != nullptr ? FindWindowExW(dialog, nullptr, HOTKEY_CLASSW, nullptr) : nullptr;
}

INPUT keyEvent(WORD virtualKey, bool extended, bool release)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = (release ? KEYEVENTF_KEYUP : 0) | (extended ? KEYEVENTF_EXTENDEDKEY : 0);
    return input;
}

void sendInputs(const std::vector<INPUT>& events)
{
    if (SendInput(static_cast<UINT>(events.size()), const_cast<INPUT*>(events.data()), sizeof(INPUT)) != events.size()) {
        scriptedUser.surprises.push_back("the key dialog's keys could not be typed");
    }
}

// The key's own event, without its modifiers.
void sendKeyEvent(const DialogKey& key, bool release)
{
    sendInputs({keyEvent(static_cast<WORD>(key.virtualKey), key.extended, release)});
}

void sendKey(const DialogKey& key, bool release)
{
    std::vector<INPUT> events;
    const WORD modifiers[] = {VK_SHIFT, VK_CONTROL, VK_MENU};
    const bool held[] = {key.shift, key.control, key.alt};
    if (!release) {
        for (int i = 0; i < 3; ++i) {
            if (held[i]) events.push_back(keyEvent(modifiers[i], false, false));
        }
        events.push_back(keyEvent(static_cast<WORD>(key.virtualKey), key.extended, false));
    } else {
        events.push_back(keyEvent(static_cast<WORD>(key.virtualKey), key.extended, true));
        for (int i = 2; i >= 0; --i) {
            if (held[i]) events.push_back(keyEvent(modifiers[i], false, true));
        }
    }
    sendInputs(events);
}

void click(HWND dialog, int identifier)
{
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(identifier, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, identifier)));
}

// A key whose press closed the dialog is still down: the user lets go of it,
// or the desktop keeps it down for whatever runs next.
void releaseKeyLeftDown()
{
    if (drive.reply && drive.keyDown && drive.nextKey < drive.reply->keys.size()) {
        sendKey(drive.reply->keys[drive.nextKey], true);
        drive.keyDown = false;
        ++drive.nextKey;
    }
}

// A dialog that closed by itself before the script was done with it.
void noteClosed()
{
    if (drive.dialog == nullptr || IsWindow(drive.dialog)) return;
    releaseKeyLeftDown();
    if (drive.reply && !drive.buttonClicked && drive.reply->button != KeyDialogButton::none) {
        scriptedUser.surprises.push_back("key dialog closed before its button was clicked");
    }
    if (drive.reply && drive.nextKey < drive.reply->keys.size()) {
        scriptedUser.surprises.push_back("key dialog closed before its keys were typed");
    }
    drive = KeyDialogDrive{};
}

void start(HWND dialog, HWND control)
{
    drive = KeyDialogDrive{};
    drive.dialog = dialog;
    KeyDialogRequest request;
    request.owner = GetWindow(dialog, GW_OWNER);
    request.shownCode = static_cast<std::uint16_t>(SendMessageW(control, HKM_GETHOTKEY, 0, 0));
    drive.reply = scriptedUser.keyDialogs.respond(request);
    if (!drive.reply) {
        scriptedUser.surprises.push_back("key dialog with no scripted reply");
        drive.buttonClicked = true;
        click(dialog, IDCANCEL);
        return;
    }
    // The keys go to the foreground window's focus: the hot-key control.
    if (GetForegroundWindow() != dialog) SetForegroundWindow(dialog);
    if (GetFocus() != control) {
        scriptedUser.surprises.push_back("key dialog opened without the focus on its hot-key control");
        SetFocus(control);
    }
}

} // namespace

void resetKeyDialogDriver()
{
    releaseKeyLeftDown();
    drive = KeyDialogDrive{};
}

bool driveKeyDialog(HWND dialog)
{
    noteClosed();
    const HWND control = hotkeyControlOf(dialog);
    if (control == nullptr) return false;
    if (dialog != drive.dialog) {
        start(dialog, control);
        return true;
    }
    if (drive.buttonClicked) {
        // Still open some ticks after the script ended: the user gives up.
        if (++drive.ticksSinceDone == 25) {
            scriptedUser.surprises.push_back("key dialog still open after the scripted keys");
            click(dialog, IDCANCEL);
        }
        return true;
    }
    const std::vector<DialogKey>& keys = drive.reply->keys;
    if (drive.reply->queued && drive.nextKey < keys.size()) {
        // Every key down and up in one injection, before the dialog takes any.
        for (const DialogKey& key : keys) {
            sendKey(key, false);
            sendKey(key, true);
        }
        drive.nextKey = keys.size();
        return true;
    }
    if (drive.nextKey < keys.size()) {
        const DialogKey& key = keys[drive.nextKey];
        if (!drive.keyDown) {
            sendKey(key, false);
            drive.keyDown = true;
            drive.repeatsSent = 0;
        } else if (drive.repeatsSent < key.repeats) {
            // Held: the keyboard repeats the press of the key alone.
            sendKeyEvent(key, false);
            ++drive.repeatsSent;
        } else {
            sendKey(key, true);
            drive.keyDown = false;
            ++drive.nextKey;
        }
        return true;
    }
    drive.buttonClicked = true;
    switch (drive.reply->button) {
    case KeyDialogButton::ok:
        click(dialog, IDOK);
        break;
    case KeyDialogButton::cancel:
        click(dialog, IDCANCEL);
        break;
    case KeyDialogButton::none:
        break;
    }
    return true;
}
