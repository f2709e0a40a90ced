// The Glyphon key dialog on the simulated platform: a modal dialog on the
// simulated desktop with a substitute hot-key control, its keys typed by the
// scripted user through the desktop's queue and hook, and the same decisions
// as the real dialog's procedures.
#include "ui/key_dialog_window.h"

#include "engine/key_codes.h"
#include "engine/keyboard.h"
#include "host/host_messages.h"
#include "host/send_message.h"
#include "platform/sim/scripted_user.h"
#include "platform/sim/simulated_desktop.h"
#include "platform/sim/simulated_geometry.h"
#include "ui/dialog_placement.h"
#include "ui/glyphon_key_dialog.h"
#include "ui/hotkey_control.h"

namespace {

enum class DialogFocus { hotkeyControl, okButton, cancelButton };

struct SimulatedKeyDialog {
    const GlyphonKeyDialogRequest* request = nullptr;
    WindowHandle handle = nullptr;
    std::uint16_t code = 0;     // what the hot-key control holds
    std::uint16_t accepted = 0; // the code OK kept
    DialogFocus focus = DialogFocus::hotkeyControl;
    bool consumeCharacter = false;
    bool ended = false;
    int result = keyDialogCancel;
    std::exception_ptr failure;
};

SimulatedKeyDialog* running = nullptr;
char dialogIdentity; // its address is the dialog's handle

// The template's size in pixels under the dialog font at 96 dots per inch.
constexpr ScreenRect templateFrame{0, 0, 361, 199};

bool isModifier(unsigned key)
{
    return key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU || (key >= 0xA0 && key <= 0xA5);
}

// The system's control with a key the subclass passed on: modifiers alone
// change nothing, a plain Backspace clears the code, any other key is taken
// with its modifiers and extended flag.
void controlKeyDown(SimulatedKeyDialog& dialog, unsigned key, std::uint32_t keyFlags)
{
    if (isModifier(key)) return;
    const bool shift = getKeyState(static_cast<int>(VK_SHIFT)) < 0;
    const bool control = getKeyState(static_cast<int>(VK_CONTROL)) < 0;
    const bool alt = (keyFlags & keyFlagAltDown) != 0;
    if (key == VK_BACK && !shift && !control && !alt) {
        dialog.code = 0;
        return;
    }
    dialog.code = hotkeyCode(key, shift, control, keyFlags);
}

void endDialog(SimulatedKeyDialog& dialog, int result)
{
    if (dialog.ended) return;
    dialog.ended = true;
    dialog.result = result;
}

void command(SimulatedKeyDialog& dialog, std::uintptr_t identifier)
{
    switch (keyDialogCommand(identifier)) {
    case KeyDialogCommand::accept:
        dialog.accepted = dialog.code;
        endDialog(dialog, keyDialogOk);
        break;
    case KeyDialogCommand::cancel:
        endDialog(dialog, keyDialogCancel);
        break;
    case KeyDialogCommand::notHandled:
        break;
    }
}

void hotkeyControlMessage(SimulatedKeyDialog& dialog, const DeliveredMessage& message)
{
    const auto key = static_cast<unsigned>(message.wParam & 0xFF);
    const auto keyFlags = static_cast<std::uint32_t>(message.lParam);
    switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
        const HotkeyKeyAction action = hotkeyControlKeyDown(key, keyFlags);
        dialog.consumeCharacter = consumesCharacterMessage(action);
        switch (action.kind) {
        case HotkeyKeyKind::moveToOk:
            dialog.focus = DialogFocus::okButton;
            break;
        case HotkeyKeyKind::record:
            dialog.code = action.code;
            break;
        case HotkeyKeyKind::passOn:
        case HotkeyKeyKind::lockKeyEcho:
            controlKeyDown(dialog, key, keyFlags);
            break;
        }
        break;
    }
    case WM_CHAR:
    case WM_SYSCHAR:
        // The system's control takes no characters either way.
        dialog.consumeCharacter = false;
        break;
    default:
        break;
    }
}

// The dialog manager with the focus on a push button.
void buttonMessage(SimulatedKeyDialog& dialog, const DeliveredMessage& message)
{
    if (message.message != WM_KEYDOWN) return;
    const bool onOk = dialog.focus == DialogFocus::okButton;
    switch (message.wParam & 0xFF) {
    case VK_RETURN:
    case VK_SPACE:
        command(dialog, onOk ? 1 : 2);
        break;
    case VK_ESCAPE:
        command(dialog, 2);
        break;
    case VK_TAB:
        if (getKeyState(static_cast<int>(VK_SHIFT)) < 0) {
            dialog.focus = onOk ? DialogFocus::hotkeyControl : DialogFocus::okButton;
        } else {
            dialog.focus = onOk ? DialogFocus::cancelButton : DialogFocus::hotkeyControl;
        }
        break;
    default:
        break;
    }
}

// As the real procedures do: a failure ends the dialog as Cancel and is
// kept, to be shown once the dialog has closed.
template <typename Step>
void guarded(SimulatedKeyDialog& dialog, Step step)
{
    try {
        step();
    } catch (...) {
        if (!dialog.failure) dialog.failure = std::current_exception();
        endDialog(dialog, keyDialogCancel);
    }
}

void dialogMessage(const DeliveredMessage& message)
{
    SimulatedKeyDialog& dialog = *running;
    if (dialog.ended) return;
    guarded(dialog, [&] {
        if (dialog.focus == DialogFocus::hotkeyControl) {
            hotkeyControlMessage(dialog, message);
        } else {
            buttonMessage(dialog, message);
        }
    });
}

// The key's events join the input; `pumped`: each is taken before the next comes.
void typeKey(const DialogKey& typed, bool pumped)
{
    const auto event = [pumped](const SimulatedKey& key, bool down) {
        queueKeyEvent(key, down);
        if (pumped) pumpMessages();
    };
    if (typed.shift) event(standardKey(VK_SHIFT), true);
    if (typed.control) event(standardKey(VK_CONTROL), true);
    if (typed.alt) event(standardKey(VK_MENU), true);
    SimulatedKey key = standardKey(typed.virtualKey);
    key.extended = typed.extended;
    event(key, true);
    for (int repeat = 0; repeat < typed.repeats; ++repeat) event(key, true);
    event(key, false);
    if (typed.alt) event(standardKey(VK_MENU), false);
    if (typed.control) event(standardKey(VK_CONTROL), false);
    if (typed.shift) event(standardKey(VK_SHIFT), false);
}

void initialise(SimulatedKeyDialog& dialog)
{
    guarded(dialog, [&] {
        centerDialog(dialog.handle);
        dialog.code = static_cast<std::uint16_t>(dialog.request->initialCode & 0xFFFF);
        sendMessage(dialog.request->owner, NPPM_DARKMODESUBCLASSANDTHEME, dmfInit,
                    reinterpret_cast<std::intptr_t>(dialog.handle));
    });
}

void runScript(SimulatedKeyDialog& dialog)
{
    const std::optional<KeyDialogReply> reply = scriptedUser.keyDialogs.respond({dialog.request->owner, dialog.code});
    if (!reply) {
        scriptedUser.surprises.push_back("key dialog with no scripted reply");
        endDialog(dialog, keyDialogCancel);
        return;
    }
    simulatedDesktop.modalDialog = dialogMessage;
    for (const DialogKey& key : reply->keys) {
        if (dialog.ended) {
            scriptedUser.surprises.push_back("keys typed after the key dialog had closed");
            break;
        }
        typeKey(key, !reply->queued);
    }
    if (reply->queued) pumpMessages();
    simulatedDesktop.modalDialog = nullptr;
    if (dialog.ended) {
        if (reply->button != KeyDialogButton::none) {
            scriptedUser.surprises.push_back("key dialog closed before its button was clicked");
        }
        return;
    }
    guarded(dialog, [&] {
        switch (reply->button) {
        case KeyDialogButton::ok:
            command(dialog, 1);
            break;
        case KeyDialogButton::cancel:
            command(dialog, 2);
            break;
        case KeyDialogButton::none:
            scriptedUser.surprises.push_back("key dialog still open after the scripted keys");
            command(dialog, 2);
            break;
        }
    });
}

// The dialog's lifetime on the simulated desktop and screen.
class RunningDialog {
public:
    explicit RunningDialog(SimulatedKeyDialog& dialog) : handle(dialog.handle)
    {
        running = &dialog;
        simulatedScreen.windows[handle] = {templateFrame, templateFrame, dialog.request->owner};
    }
    ~RunningDialog()
    {
        simulatedDesktop.modalDialog = nullptr;
        simulatedScreen.windows.erase(handle);
        running = nullptr;
    }
    RunningDialog(const RunningDialog&) = delete;
    RunningDialog& operator=(const RunningDialog&) = delete;

private:
    WindowHandle handle;
};

} // namespace

KeyDialogOutcome runGlyphonKeyDialog(const GlyphonKeyDialogRequest& request)
{
    if (running != nullptr) return {};
    SimulatedKeyDialog dialog;
    dialog.request = &request;
    dialog.handle = &dialogIdentity;
    {
        const RunningDialog lifetime(dialog);
        initialise(dialog);
        if (!dialog.ended) runScript(dialog);
    }
    const std::uint16_t code = dialog.result == keyDialogOk ? dialog.accepted : 0;
    return {dialog.result, code, dialog.failure};
}
