// Dialog placement on the simulated screen: the system's choice of monitor
// and the same computation as on Windows.
#include "ui/dialog_placement.h"

#include "platform/sim/simulated_geometry.h"

#include <algorithm>
#include <cstdint>

SimulatedScreen simulatedScreen;

namespace {

// SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER
constexpr unsigned placementFlags = 0x214;

std::int64_t intersectionArea(const ScreenRect& a, const ScreenRect& b)
{
    const std::int64_t width = std::int64_t{std::min(a.right, b.right)} - std::max(a.left, b.left);
    const std::int64_t height = std::int64_t{std::min(a.bottom, b.bottom)} - std::max(a.top, b.top);
    return width > 0 && height > 0 ? width * height : 0;
}

} // namespace

void resetSimulatedScreen()
{
    simulatedScreen = SimulatedScreen{};
    simulatedScreen.monitors.push_back({{0, 0, 1920, 1080}, {0, 0, 1920, 1040}});
}

const SimulatedMonitor& simulatedMonitorFromRect(const ScreenRect& rect)
{
    static const SimulatedMonitor none{};
    if (simulatedScreen.monitors.empty()) return none;
    const SimulatedMonitor* best = &simulatedScreen.monitors.front();
    std::int64_t bestArea = 0;
    for (const SimulatedMonitor& monitor : simulatedScreen.monitors) {
        const std::int64_t area = intersectionArea(rect, monitor.area);
        if (area > bestArea) {
            best = &monitor;
            bestArea = area;
        }
    }
    return *best;
}

void centerDialog(WindowHandle dialog)
{
    const auto found = simulatedScreen.windows.find(dialog);
    if (found == simulatedScreen.windows.end()) return;
    const SimulatedWindowGeometry& geometry = found->second;

    ScreenRect reference{};
    ScreenRect work{};
    const auto owner = simulatedScreen.windows.find(geometry.owner);
    if (geometry.owner != nullptr && owner != simulatedScreen.windows.end()) {
        reference = owner->second.client;
        work = simulatedMonitorFromRect(reference).work;
    } else {
        const auto active = simulatedScreen.windows.find(simulatedScreen.activeWindow);
        const ScreenRect activeFrame = active != simulatedScreen.windows.end() ? active->second.frame : ScreenRect{};
        work = simulatedMonitorFromRect(activeFrame).work;
        reference = work;
    }
    const ScreenRect placed = placeDialog(reference, geometry.frame, work);
    simulatedScreen.moves.push_back({dialog, placed, placementFlags});
    SimulatedWindowGeometry& moved = found->second;
    const std::int32_t dx = placed.left - moved.frame.left;
    const std::int32_t dy = placed.top - moved.frame.top;
    moved.client = {moved.client.left + dx, moved.client.top + dy, moved.client.right + dx, moved.client.bottom + dy};
    moved.frame = placed;
}
