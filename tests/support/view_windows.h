#pragma once
// The host's two editing views in a test: messages sent to their handles
// reach the substitute views, through the simulated platform natively and
// through real windows (and SendMessageW) under Wine. Creating them makes
// them host.mainView and host.secondView and gives host the views' direct
// status function, as setInfo would; destroying them clears all three again.
#include "host/host_types.h"
#include "platform/sim/editing_views.h"

class ViewWindows {
public:
    explicit ViewWindows(EditingViews& answering);
    ~ViewWindows();
    ViewWindows(const ViewWindows&) = delete;
    ViewWindows& operator=(const ViewWindows&) = delete;

    WindowHandle handle(int view) const { return windows[view]; }

private:
    WindowHandle windows[2] = {};
};
