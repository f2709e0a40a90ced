#include "ui/dark_mode_colours.h"

#include "host/host_context.h"
#include "host/host_messages.h"
#include "host/send_message.h"

std::optional<DarkModeColours> hostDarkModeColours()
{
    if (sendMessage(host.mainWindow, NPPM_ISDARKMODEENABLED, 0, 0) == 0) {
        return std::nullopt;
    }
    DarkModeColours colours;
    if (sendMessage(host.mainWindow, NPPM_GETDARKMODECOLORS, sizeof colours, reinterpret_cast<std::intptr_t>(&colours)) ==
        0) {
        return std::nullopt;
    }
    return colours;
}
