// The About dialog on the simulated platform: the scripted user reads what it
// shows and chooses a command; the dialog does what its procedure does on
// Windows, with the same failure handling.
#include "ui/about_dialog.h"

#include "host/host_context.h"
#include "host/host_messages.h"
#include "host/send_message.h"
#include "platform/sim/scripted_user.h"
#include "ui/about_commands.h"
#include "ui/about_text.h"
#include "ui/failure_message.h"

#include <optional>

void showAboutDialog()
{
    std::optional<std::u16string> failure;
    try {
        AboutDialogRequest request;
        request.owner = host.mainWindow;
        request.text = builtAboutText();
        request.helpNote = helpLinkNote;
        request.moreNote = moreAboutLinkNote;
        // Any address unique while the dialog is open serves as its handle.
        sendMessage(host.mainWindow, NPPM_DARKMODESUBCLASSANDTHEME, dmfInit, reinterpret_cast<std::intptr_t>(&request));
        std::optional<AboutDialogReply> reply = scriptedUser.aboutDialogs.respond(request);
        if (!reply) {
            scriptedUser.surprises.push_back("About dialog with no scripted reply");
            reply = AboutDialogReply::ok; // Enter presses the default button
        }
        runAboutAction(aboutActionFor(static_cast<std::uintptr_t>(aboutDialogCommand(*reply))));
    } catch (...) {
        failure = currentExceptionText();
    }
    if (failure) {
        showFailureMessage(*failure);
    }
}
