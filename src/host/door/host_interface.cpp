#include "host/door/host_interface.h"

#include "host/door/host_boundary.h"
#include "host/door/menu_commands.h"
#include "host/door/notification_dispatch.h"
#include "host/editor_messages.h"
#include "host/send_message.h"
#include "ui/configuration_questions.h"

namespace {

bool configurationRead = false;

} // namespace

namespace hostInterface {

void attachLibrary(ModuleHandle instance) noexcept
{
    host.moduleInstance = instance;
    host.busy = false;
}

void setInfo(NppData data) noexcept
{
    host.mainWindow = data.nppHandle;
    host.mainView = data.scintillaMainHandle;
    host.secondView = data.scintillaSecondHandle;
    atHostBoundary([] {
        host.directStatusFunction = reinterpret_cast<DirectStatusFunction>(
            sendMessage(host.mainView, SCI_GETDIRECTSTATUSFUNCTION, 0, 0));
    });
}

const char16_t* getName() noexcept { return u"Glyphon"; }

FuncItem* getFuncsArray(int* count) noexcept
{
    // The configuration is read once: read again, the file would overwrite
    // settings changed since and repeat any message about it.
    if (!configurationRead) {
        configurationRead = true;
        atHostBoundary([] { loadConfiguration(); });
    }
    fillMenuCommands();
    if (count != nullptr) {
        *count = static_cast<int>(menuItemCount);
    }
    return menuTable;
}

void beNotified(const SCNotification* notification) noexcept
{
    if (notification == nullptr) {
        return;
    }
    atHostBoundary([notification] { dispatchNotification(notification->nmhdr); });
}

std::intptr_t messageProc(std::uint32_t, std::uintptr_t, std::intptr_t) noexcept { return 1; }

int isUnicode() noexcept { return 1; }

void resetHostInterface() { configurationRead = false; }

} // namespace hostInterface
