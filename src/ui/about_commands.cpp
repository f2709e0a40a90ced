#include "ui/about_commands.h"

#include "host/host_context.h"
#include "host/host_messages.h"
#include "host/host_paths.h"
#include "host/send_message.h"
#include "ui/path_exists.h"
#include "ui/shell_open.h"

namespace {

std::intptr_t sendPath(std::uint32_t message, const std::u16string& path)
{
    return sendMessage(host.mainWindow, message, 0, reinterpret_cast<std::intptr_t>(path.c_str()));
}

} // namespace

void openHelpPage(const std::u16string& pluginHome) { shellOpen(pluginHome + u"\\Glyphon\\help.htm"); }

void openMoreAboutDocuments(const std::u16string& pluginHome)
{
    const std::u16string changeLog = pluginHome + u"\\Glyphon\\CHANGELOG.md";
    for (const std::u16string& path :
         {changeLog, pluginHome + u"\\Glyphon\\LICENSE.txt", pluginHome + u"\\Glyphon\\README.md"}) {
        if (!pathExists(path)) {
            continue;
        }
        // The read-only command toggles: a document open already (shown
        // read-only by an earlier "More about Glyphon", or made writable by
        // the user) is brought forward as it is. The host answers
        // NPPM_DOOPEN alike for a file it opens and one it only brings
        // forward, so it is asked first whether the file is open.
        const bool openAlready = sendPath(NPPM_SWITCHTOFILE, path) != 0;
        // The toggle acts on the host's current document: only after an open
        // that succeeded is that the file just opened.
        if (sendPath(NPPM_DOOPEN, path) != 0 && !openAlready) {
            sendMessage(host.mainWindow, NPPM_MENUCOMMAND, 0, IDM_EDIT_SETREADONLY);
        }
    }
    sendPath(NPPM_SWITCHTOFILE, changeLog);
}

bool runAboutAction(AboutAction action)
{
    switch (action) {
    case AboutAction::none:
        return false;
    case AboutAction::close:
        break;
    case AboutAction::openHelp:
        openHelpPage(pluginHomePath());
        break;
    case AboutAction::moreAbout:
        openMoreAboutDocuments(pluginHomePath());
        break;
    }
    return true;
}
