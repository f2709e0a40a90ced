#include "ui/about_dialog.h"

#include "host/host_context.h"
#include "ui/about_text.h"
#include "ui/failure_message.h"

void showAboutDialog()
{
    // As inside the dialog, a failure of building its text or of the command
    // that closed it is told in a message box.
    std::exception_ptr failure;
    try {
        AboutDialogRequest request;
        request.owner = host.mainWindow;
        request.module = host.moduleInstance;
        request.text = builtAboutText();
        request.helpNote = helpLinkNote;
        request.moreNote = moreAboutLinkNote;
        request.linkColours = hostDarkModeColours();
        const AboutDialogOutcome outcome = runAboutDialog(request);
        failure = outcome.failure;
        if (!failure) runAboutAction(outcome.action);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        showFailureMessage(exceptionText(failure));
    }
}
