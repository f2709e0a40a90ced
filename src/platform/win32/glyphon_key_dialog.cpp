// The Glyphon key dialog on Windows: DialogBoxParamW with template 102 inside
// the library's activation context.
#include "platform/win32/glyphon_key_dialog.h"

#include <commctrl.h>

#include "host/host_messages.h"
#include "host/send_message.h"
#include "platform/win32/dialog_activation.h"
#include "ui/dialog_placement.h"
#include "ui/glyphon_key_dialog.h"
#include "ui/hotkey_control.h"
#include "ui/key_dialog_window.h"

#include <exception>
#include <utility>

namespace {

// The running dialog's request, and the code its OK kept.
const GlyphonKeyDialogRequest* dialogRequest = nullptr;
std::uint16_t acceptedCode = 0;
// The failure that ended the running dialog, told once it has closed.
std::exception_ptr dialogFailure;
// The last key press was handled by the subclass itself: the character
// message made from it is consumed (Wine's control clears its code on the
// characters of Tab, Escape, Enter and the like).
bool consumeCharacter = false;

// Inside a catch. Keeps the exception, not its text: nothing here can throw.
void endAfterFailure(HWND dialog) noexcept
{
    if (!dialogFailure) dialogFailure = std::current_exception();
    EndDialog(dialog, keyDialogCancel);
}

} // namespace

LRESULT CALLBACK hotkeyControlSubclass(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    try {
        switch (message) {
        case WM_GETDLGCODE:
            return DLGC_WANTALLKEYS;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN: {
            const HotkeyKeyAction action =
                hotkeyControlKeyDown(static_cast<unsigned>(wParam), static_cast<std::uint32_t>(lParam));
            consumeCharacter = consumesCharacterMessage(action);
            switch (action.kind) {
            case HotkeyKeyKind::moveToOk:
                SendMessageW(GetParent(control), WM_NEXTDLGCTL, 0, 0);
                return 0;
            case HotkeyKeyKind::record:
                SendMessageW(control, HKM_SETHOTKEY, action.code, 0);
                return 0;
            case HotkeyKeyKind::passOn:
            case HotkeyKeyKind::lockKeyEcho:
                break;
            }
            break;
        }
        case WM_CHAR:
        case WM_SYSCHAR:
            if (consumeCharacter) {
                consumeCharacter = false;
                return 0;
            }
            break;
        default:
            break;
        }
        return DefSubclassProc(control, message, wParam, lParam);
    } catch (...) {
        endAfterFailure(GetParent(control));
        return 0;
    }
}

INT_PTR CALLBACK glyphonKeyDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    try {
        switch (message) {
        case WM_INITDIALOG:
            centerDialog(dialog);
            SetWindowSubclass(GetDlgItem(dialog, hotkeyControlId), hotkeyControlSubclass, hotkeyControlSubclassId, 0);
            SendDlgItemMessageW(dialog, hotkeyControlId, HKM_SETHOTKEY, dialogRequest->initialCode, 0);
            sendMessage(dialogRequest->owner, NPPM_DARKMODESUBCLASSANDTHEME, dmfInit,
                        reinterpret_cast<std::intptr_t>(dialog));
            // The focus goes to the first tab stop, the hot-key control.
            return TRUE;
        case WM_COMMAND:
            switch (keyDialogCommand(wParam)) {
            case KeyDialogCommand::accept:
                acceptedCode = static_cast<std::uint16_t>(
                    SendDlgItemMessageW(dialog, hotkeyControlId, HKM_GETHOTKEY, 0, 0) & 0xFFFF);
                EndDialog(dialog, keyDialogOk);
                return TRUE;
            case KeyDialogCommand::cancel:
                EndDialog(dialog, keyDialogCancel);
                return TRUE;
            case KeyDialogCommand::notHandled:
                break;
            }
            return FALSE;
        case WM_DESTROY:
            RemoveWindowSubclass(GetDlgItem(dialog, hotkeyControlId), hotkeyControlSubclass, hotkeyControlSubclassId);
            return TRUE;
        default:
            return FALSE;
        }
    } catch (...) {
        endAfterFailure(dialog);
        return TRUE;
    }
}

KeyDialogOutcome runGlyphonKeyDialog(const GlyphonKeyDialogRequest& request)
{
    dialogRequest = &request;
    acceptedCode = 0;
    dialogFailure = nullptr;
    consumeCharacter = false;
    KeyDialogOutcome outcome;
    {
        const DialogActivation activation;
        outcome.result = static_cast<int>(DialogBoxParamW(static_cast<HINSTANCE>(request.module),
                                                          MAKEINTRESOURCEW(glyphonKeyDialogTemplate),
                                                          static_cast<HWND>(request.owner), glyphonKeyDialogProc, 0));
    }
    dialogRequest = nullptr;
    if (outcome.result == keyDialogOk) outcome.code = acceptedCode;
    outcome.failure = std::exchange(dialogFailure, nullptr);
    return outcome;
}
