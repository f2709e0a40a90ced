// The About dialog on Windows: dialog template 101 and a procedure that only
// shows the request and answers which command ended it. No exception leaves
// the procedure (it would unwind through the system's frames): a failure ends
// the dialog and is kept in the outcome.
#include "ui/about_dialog.h"

#include "host/host_messages.h"
#include "host/send_message.h"
#include "platform/win32/dark_command_link.h"
#include "platform/win32/dialog_activation.h"
#include "platform/win32/wide_text.h"
#include "ui/dialog_placement.h"

#include <windows.h>

#include <commctrl.h>

#include <exception>
#include <string>
#include <utility>

namespace {

// The dialog now showing: its request, and how it ends.
const AboutDialogRequest* shown = nullptr;
AboutDialogOutcome ending;

void initialise(HWND dialog)
{
    centerDialog(dialog);
    SetDlgItemTextW(dialog, aboutTextControl, wide(shown->text).c_str());
    const std::wstring helpNote = wide(shown->helpNote);
    const std::wstring moreNote = wide(shown->moreNote);
    SendDlgItemMessageW(dialog, helpLinkControl, BCM_SETNOTE, 0, reinterpret_cast<LPARAM>(helpNote.c_str()));
    SendDlgItemMessageW(dialog, moreAboutLinkControl, BCM_SETNOTE, 0, reinterpret_cast<LPARAM>(moreNote.c_str()));
    sendMessage(shown->owner, NPPM_DARKMODESUBCLASSANDTHEME, dmfInit, reinterpret_cast<std::intptr_t>(dialog));
    if (shown->linkColours) {
        paintCommandLinkDark(GetDlgItem(dialog, helpLinkControl), *shown->linkColours);
        paintCommandLinkDark(GetDlgItem(dialog, moreAboutLinkControl), *shown->linkColours);
    }
}

INT_PTR CALLBACK aboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    try {
        switch (message) {
        case WM_INITDIALOG:
            initialise(dialog);
            return TRUE;
        case WM_COMMAND: {
            const AboutAction action = aboutActionFor(wParam);
            if (action == AboutAction::none) {
                return FALSE;
            }
            ending.action = action;
            EndDialog(dialog, 0);
            return TRUE;
        }
        case WM_DESTROY:
            return TRUE;
        default:
            return FALSE;
        }
    } catch (...) {
        // The exception, not its text: nothing in here can throw.
        if (!ending.failure) ending.failure = std::current_exception();
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
}

} // namespace

AboutDialogOutcome runAboutDialog(const AboutDialogRequest& request)
{
    shown = &request;
    ending = {};
    {
        const DialogActivation activation;
        DialogBoxParamW(static_cast<HINSTANCE>(request.module), MAKEINTRESOURCEW(101),
                        static_cast<HWND>(request.owner), aboutDialogProc, 0);
    }
    shown = nullptr;
    return std::exchange(ending, {});
}
