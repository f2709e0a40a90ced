#include "support/view_windows.h"

#include "host/host_context.h"
#include "platform/sim/simulated_windows.h"

ViewWindows::ViewWindows(EditingViews& answering)
{
    // Addresses unique while this object lives serve as the handles.
    for (int view = 0; view < 2; ++view) {
        windows[view] = &windows[view];
        registerSimulatedWindow(windows[view],
                                [&answering, view](std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
                                    return answering.receive(view, message, wParam, lParam);
                                });
    }
    host.mainView = windows[0];
    host.secondView = windows[1];
    host.directStatusFunction = &EditingViews::directStatusFunction;
}

ViewWindows::~ViewWindows()
{
    for (WindowHandle window : windows) {
        unregisterSimulatedWindow(window);
    }
    host.mainView = nullptr;
    host.secondView = nullptr;
    host.directStatusFunction = nullptr;
}
