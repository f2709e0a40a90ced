#include "host/host_paths.h"

#include <cstdint>

#include "host/host_context.h"
#include "host/host_messages.h"
#include "host/send_message.h"

namespace {

std::u16string askHostText(std::uint32_t message)
{
    const std::intptr_t length = sendMessage(host.mainWindow, message, 0, 0);
    if (length <= 0) {
        return {};
    }
    std::u16string text(static_cast<std::size_t>(length), u'\0');
    // The string's storage has room for the terminator the host writes.
    sendMessage(host.mainWindow, message, static_cast<std::uintptr_t>(length) + 1,
                reinterpret_cast<std::intptr_t>(text.data()));
    return text;
}

} // namespace

std::u16string pluginHomePath() { return askHostText(NPPM_GETPLUGINHOMEPATH); }

std::u16string pluginsConfigDirectory() { return askHostText(NPPM_GETPLUGINSCONFIGDIR); }
