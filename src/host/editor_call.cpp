#include "host/editor_call.h"

#include "host/editor_messages.h"
#include "host/host_messages.h"
#include "host/send_message.h"

namespace {

bool isError(int status) { return status > SC_STATUS_OK && status < SC_STATUS_WARN_START; }

} // namespace

void attachCurrentView()
{
    std::int32_t view = 0;
    sendMessage(host.mainWindow, NPPM_GETCURRENTSCINTILLA, 0, reinterpret_cast<std::intptr_t>(&view));
    const WindowHandle viewWindow = view != 0 ? host.secondView : host.mainView;
    const std::intptr_t pointer = sendMessage(viewWindow, SCI_GETDIRECTPOINTER, 0, 0);

    host.directPointer = pointer;
    host.sci.function = host.directStatusFunction;
    host.sci.pointer = pointer;
    // The editor's direct function takes its pointer as the view itself: a
    // view that gave none (no window, or a host answering 0) is never called.
    if (host.sci.function == nullptr || pointer == 0) {
        throw Scintilla::Failure(SC_STATUS_FAILURE);
    }

    int status = SC_STATUS_OK;
    host.sci.function(pointer, SCI_SETSTATUS, 0, 0, &status);
    host.sci.lastStatus = status;
    if (isError(status)) {
        throw Scintilla::Failure(status);
    }
}

std::intptr_t EditorCall::call(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam)
{
    if (function == nullptr || pointer == 0) {
        throw Scintilla::Failure(SC_STATUS_FAILURE);
    }
    int status = SC_STATUS_OK;
    const std::intptr_t result = function(pointer, message, wParam, lParam, &status);
    lastStatus = status;
    if (isError(status)) {
        throw Scintilla::Failure(status);
    }
    return result;
}
