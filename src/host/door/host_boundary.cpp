#include "host/door/host_boundary.h"

#include "host/host_context.h"
#include "ui/failure_message.h"

void reportCurrentException() noexcept
{
    host.busy = false;
    try {
        showFailureMessage(currentExceptionText());
    } catch (...) {
        // Not even the message could be shown: the editor must still go on.
    }
}
