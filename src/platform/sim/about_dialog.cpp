// The About dialog on the simulated platform: it is placed on the simulated
// screen as on Windows, the scripted user reads what it shows and chooses a
// command, and the dialog answers it as its procedure does on Windows, with
// the same failure handling.
#include "ui/about_dialog.h"

#include "host/host_messages.h"
#include "host/send_message.h"
#include "platform/sim/scripted_user.h"
#include "platform/sim/simulated_geometry.h"
#include "ui/dialog_placement.h"

#include <optional>

namespace {

char dialogIdentity; // its address is the dialog's handle

// Template 101 (239 x 181 dialog units) in pixels with frame and caption, as
// the system makes it at 96 dots per inch (measured under Wine).
constexpr ScreenRect templateFrame{0, 0, 424, 319};

AboutAction runDialog(WindowHandle dialog, const AboutDialogRequest& request)
{
    centerDialog(dialog);
    sendMessage(request.owner, NPPM_DARKMODESUBCLASSANDTHEME, dmfInit, reinterpret_cast<std::intptr_t>(dialog));
    std::optional<AboutDialogReply> reply = scriptedUser.aboutDialogs.respond(request);
    if (!reply) {
        scriptedUser.surprises.push_back("About dialog with no scripted reply");
        reply = AboutDialogReply::ok; // Enter presses the default button
    }
    return aboutActionFor(static_cast<std::uintptr_t>(aboutDialogCommand(*reply)));
}

} // namespace

AboutDialogOutcome runAboutDialog(const AboutDialogRequest& request)
{
    WindowHandle dialog = &dialogIdentity;
    simulatedScreen.windows[dialog] = {templateFrame, templateFrame, request.owner};
    AboutDialogOutcome outcome;
    try {
        outcome.action = runDialog(dialog, request);
    } catch (...) {
        outcome.failure = std::current_exception();
    }
    simulatedScreen.windows.erase(dialog);
    return outcome;
}
