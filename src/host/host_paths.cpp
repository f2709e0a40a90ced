#include "host/host_paths.h"

#include <cstdint>

#include "host/host_context.h"
#include "host/host_messages.h"
#include "host/send_message.h"

namespace {

// One two-step question: lengthWParam with the null buffer, then textWParam
// (asked with the length) with the buffer.
std::u16string askHostText(std::uint32_t message, std::uintptr_t lengthWParam,
                           std::uintptr_t (*textWParam)(std::uintptr_t length, std::uintptr_t lengthWParam))
{
    const std::intptr_t length = sendMessage(host.mainWindow, message, lengthWParam, 0);
    if (length <= 0) {
        return {};
    }
    std::u16string text(static_cast<std::size_t>(length), u'\0');
    // The string's storage has room for the terminator the host writes.
    sendMessage(host.mainWindow, message, textWParam(static_cast<std::uintptr_t>(length), lengthWParam),
                reinterpret_cast<std::intptr_t>(text.data()));
    return text;
}

// The directory messages take the buffer's size with the buffer.
std::u16string askDirectory(std::uint32_t message)
{
    return askHostText(message, 0, [](std::uintptr_t length, std::uintptr_t) { return length + 1; });
}

} // namespace

std::u16string pluginHomePath() { return askDirectory(NPPM_GETPLUGINHOMEPATH); }

std::u16string pluginsConfigDirectory() { return askDirectory(NPPM_GETPLUGINSCONFIGDIR); }

std::u16string bufferFullPath(BufferId buffer)
{
    // Both steps name the buffer.
    return askHostText(NPPM_GETFULLPATHFROMBUFFERID, buffer, [](std::uintptr_t, std::uintptr_t id) { return id; });
}
