#include "support/host_window.h"

#include "host/host_context.h"
#include "platform/sim/simulated_windows.h"

HostWindow::HostWindow(HostDouble& answering)
{
    // Any address unique while this object lives serves as the handle.
    window = this;
    registerSimulatedWindow(window, [&answering](std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
        return answering.receive(message, wParam, lParam);
    });
    host.mainWindow = window;
}

HostWindow::~HostWindow()
{
    unregisterSimulatedWindow(window);
    if (host.mainWindow == window) {
        host.mainWindow = nullptr;
    }
}
