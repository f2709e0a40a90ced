// The About dialog on Windows: dialog template 101 and a procedure that only
// translates messages into the dialog's own functions. No exception leaves the
// procedure (it would unwind through the system's frames): a failure ends the
// dialog as Cancel and is told once the dialog has closed.
#include "ui/about_dialog.h"

#include "host/host_context.h"
#include "host/host_messages.h"
#include "host/send_message.h"
#include "platform/win32/dialog_activation.h"
#include "platform/win32/wide_text.h"
#include "ui/about_commands.h"
#include "ui/about_text.h"
#include "ui/dialog_placement.h"
#include "ui/failure_message.h"

#include <windows.h>

#include <commctrl.h>

#include <optional>
#include <string>

namespace {

std::optional<std::u16string> failure; // of the dialog now showing

void initialise(HWND dialog)
{
    centerDialog(dialog);
    const std::u16string& text = builtAboutText();
    SetDlgItemTextW(dialog, aboutTextControl, wide(text).c_str());
    const std::wstring helpNote = wide(helpLinkNote);
    const std::wstring moreNote = wide(moreAboutLinkNote);
    SendDlgItemMessageW(dialog, helpLinkControl, BCM_SETNOTE, 0, reinterpret_cast<LPARAM>(helpNote.c_str()));
    SendDlgItemMessageW(dialog, moreAboutLinkControl, BCM_SETNOTE, 0, reinterpret_cast<LPARAM>(moreNote.c_str()));
    sendMessage(host.mainWindow, NPPM_DARKMODESUBCLASSANDTHEME, dmfInit, reinterpret_cast<std::intptr_t>(dialog));
}

INT_PTR CALLBACK aboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    try {
        switch (message) {
        case WM_INITDIALOG:
            initialise(dialog);
            return TRUE;
        case WM_COMMAND:
            if (!runAboutAction(aboutActionFor(wParam))) {
                return FALSE;
            }
            EndDialog(dialog, 0);
            return TRUE;
        case WM_DESTROY:
            return TRUE;
        default:
            return FALSE;
        }
    } catch (...) {
        failure = currentExceptionText();
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
}

} // namespace

void showAboutDialog()
{
    failure.reset();
    {
        const DialogActivation activation;
        DialogBoxParamW(static_cast<HINSTANCE>(host.moduleInstance), MAKEINTRESOURCEW(101),
                        static_cast<HWND>(host.mainWindow), aboutDialogProc, 0);
    }
    if (failure) {
        const std::u16string text = *failure;
        failure.reset();
        showFailureMessage(text);
    }
}
