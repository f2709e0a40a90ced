#pragma once
// The host's main window in a test: messages sent to its handle reach the host
// double, through the simulated platform natively and through a real window
// (and SendMessageW) under Wine. Creating one makes it host.mainWindow;
// destroying it clears that again.
#include "host/host_types.h"
#include "platform/sim/host_double.h"

class HostWindow {
public:
    explicit HostWindow(HostDouble& answering);
    ~HostWindow();
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    WindowHandle handle() const { return window; }

private:
    WindowHandle window = nullptr;
};
