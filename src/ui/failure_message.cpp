#include "ui/failure_message.h"

#include "host/host_context.h"
#include "settings/text_conversion.h"
#include "ui/message_box.h"

#include <exception>

std::u16string currentExceptionText()
{
    try {
        throw;
    } catch (const std::exception& failure) {
        return fromUtf8(failure.what());
    } catch (...) {
        return u"Unknown error";
    }
}

std::u16string exceptionText(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (...) {
        return currentExceptionText();
    }
}

void showFailureMessage(const std::u16string& text)
{
    showFailureMessage(text, host.mainWindow);
}

void showFailureMessage(const std::u16string& text, WindowHandle owner)
{
    MessageBoxRequest request;
    request.owner = owner;
    request.caption = u"Glyphon";
    request.text = text;
    request.icon = MessageBoxIcon::warning;
    request.buttons = MessageBoxButtons::ok;
    showMessageBox(request);
}
