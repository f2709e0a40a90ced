#pragma once
// The simulated screen: monitors with their work areas and the windows'
// rectangles, as a test sets them up; the placement calls read and move them
// as the system's would, and every move is recorded.
#include <map>
#include <vector>

#include "host/host_types.h"
#include "ui/dialog_placement.h"

struct SimulatedMonitor {
    ScreenRect area;
    ScreenRect work; // the area less task bars and docked tool bars
};

struct SimulatedWindowGeometry {
    ScreenRect frame;            // the outer rectangle, in screen coordinates
    ScreenRect client;           // the client area, in screen coordinates
    WindowHandle owner = nullptr; // what GetParent answers
};

// One SetWindowPos call, as made.
struct SimulatedWindowMove {
    WindowHandle window;
    ScreenRect frame; // left, top, and left + width, top + height
    unsigned flags;

    friend bool operator==(const SimulatedWindowMove&, const SimulatedWindowMove&) = default;
};

struct SimulatedScreen {
    std::vector<SimulatedMonitor> monitors; // the first is the primary monitor
    std::map<WindowHandle, SimulatedWindowGeometry> windows;
    WindowHandle activeWindow = nullptr;
    std::vector<SimulatedWindowMove> moves;
};

extern SimulatedScreen simulatedScreen;

// One 1920 x 1080 monitor whose work area leaves 40 pixels for a task bar; no windows.
void resetSimulatedScreen();

// The monitor with the largest intersection with the rectangle, or the primary one.
const SimulatedMonitor& simulatedMonitorFromRect(const ScreenRect& rect);
