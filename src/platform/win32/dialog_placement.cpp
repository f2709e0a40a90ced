// Dialog placement on Windows: the owner's client area and the work area of
// its monitor from the system, the computation from the portable code.
#include <windows.h>

#include "ui/dialog_placement.h"

namespace {

ScreenRect fromRect(const RECT& rect)
{
    return {static_cast<std::int32_t>(rect.left), static_cast<std::int32_t>(rect.top),
            static_cast<std::int32_t>(rect.right), static_cast<std::int32_t>(rect.bottom)};
}

} // namespace

void centerDialog(WindowHandle dialog)
{
    const auto window = static_cast<HWND>(dialog);
    RECT reference = {};
    HMONITOR monitor = nullptr;
    HWND owner = GetParent(window);
    if (owner != nullptr) {
        GetClientRect(owner, &reference);
        MapWindowPoints(owner, HWND_DESKTOP, reinterpret_cast<POINT*>(&reference), 2);
        monitor = MonitorFromRect(&reference, MONITOR_DEFAULTTOPRIMARY);
    } else {
        monitor = MonitorFromWindow(GetActiveWindow(), MONITOR_DEFAULTTOPRIMARY);
    }
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    GetMonitorInfoW(monitor, &info);
    if (owner == nullptr) {
        reference = info.rcWork;
    }
    RECT frame = {};
    GetWindowRect(window, &frame);
    const ScreenRect placed = placeDialog(fromRect(reference), fromRect(frame), fromRect(info.rcWork));
    SetWindowPos(window, nullptr, placed.left, placed.top, placed.right - placed.left, placed.bottom - placed.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}
