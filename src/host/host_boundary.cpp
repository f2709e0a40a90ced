#include "host/host_boundary.h"

#include <exception>

#include "host/host_context.h"
#include "settings/text_conversion.h"

MessageBoxRequest hostFailureMessage(std::string_view what)
{
    MessageBoxRequest request;
    request.owner = host.mainWindow;
    request.caption = u"Glyphon";
    request.text = fromUtf8(what);
    request.icon = MessageBoxIcon::warning;
    request.buttons = MessageBoxButtons::ok;
    return request;
}

void reportHostFailure(const char* what) noexcept
{
    host.busy = false;
    try {
        showMessageBox(hostFailureMessage(what != nullptr ? what : "Unknown error"));
    } catch (...) {
        // Not even the message could be shown: the editor must still go on.
    }
}

void reportCurrentException() noexcept
{
    try {
        throw;
    } catch (const std::exception& failure) {
        reportHostFailure(failure.what());
    } catch (...) {
        reportHostFailure("Unknown error");
    }
}
