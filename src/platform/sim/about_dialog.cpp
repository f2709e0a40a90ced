// The About dialog on the simulated platform: it is placed on the simulated
// screen as on Windows, the scripted user reads what it shows and chooses a
// command, and the dialog does what its procedure does on Windows, with the
// same failure handling.
#include "ui/about_dialog.h"

#include "host/host_context.h"
#include "host/host_messages.h"
#include "host/send_message.h"
#include "platform/sim/scripted_user.h"
#include "platform/sim/simulated_geometry.h"
#include "ui/about_commands.h"
#include "ui/about_text.h"
#include "ui/dark_mode_colours.h"
#include "ui/dialog_placement.h"
#include "ui/failure_message.h"

#include <optional>

namespace {

char dialogIdentity; // its address is the dialog's handle

// Template 101 (239 x 181 dialog units) in pixels with frame and caption, as
// the system makes it at 96 dots per inch (measured under Wine).
constexpr ScreenRect templateFrame{0, 0, 424, 319};

void runDialog(WindowHandle dialog)
{
    centerDialog(dialog);
    AboutDialogRequest request;
    request.owner = host.mainWindow;
    request.text = builtAboutText();
    request.helpNote = helpLinkNote;
    request.moreNote = moreAboutLinkNote;
    sendMessage(host.mainWindow, NPPM_DARKMODESUBCLASSANDTHEME, dmfInit, reinterpret_cast<std::intptr_t>(dialog));
    // The Windows dialog asks for the dark mode's colours to paint its command links with.
    hostDarkModeColours();
    std::optional<AboutDialogReply> reply = scriptedUser.aboutDialogs.respond(request);
    if (!reply) {
        scriptedUser.surprises.push_back("About dialog with no scripted reply");
        reply = AboutDialogReply::ok; // Enter presses the default button
    }
    runAboutAction(aboutActionFor(static_cast<std::uintptr_t>(aboutDialogCommand(*reply))));
}

} // namespace

void showAboutDialog()
{
    WindowHandle dialog = &dialogIdentity;
    simulatedScreen.windows[dialog] = {templateFrame, templateFrame, host.mainWindow};
    std::exception_ptr failure;
    try {
        runDialog(dialog);
    } catch (...) {
        failure = std::current_exception();
    }
    simulatedScreen.windows.erase(dialog);
    if (failure) {
        showFailureMessage(exceptionText(failure));
    }
}
