// centerDialog on real windows: it takes the owner's client area in screen
// coordinates (or, without an owner, the work area of the active window's
// monitor) and the work area of the owner's monitor, and moves and sizes the
// dialog as the portable computation says, leaving the activation alone.
#include <windows.h>

#include <gtest/gtest.h>

#include "support/screen_rect_printer.h"
#include "ui/dialog_placement.h"

namespace {

ScreenRect fromRect(const RECT& rect)
{
    return {static_cast<std::int32_t>(rect.left), static_cast<std::int32_t>(rect.top),
            static_cast<std::int32_t>(rect.right), static_cast<std::int32_t>(rect.bottom)};
}

ScreenRect frameOf(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return fromRect(rect);
}

// GetClientRect gives a rectangle whose top left is 0, 0. MapWindowPoints with a count of 2 treats
// the RECT as two points, left/top and right/bottom, and moves both to screen coordinates.
ScreenRect clientOnScreen(HWND window)
{
    RECT rect{};
    GetClientRect(window, &rect);
    MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT*>(&rect), 2);
    return fromRect(rect);
}

ScreenRect workAreaOf(HMONITOR monitor)
{
    MONITORINFO info{};
    // GetMonitorInfoW reads cbSize to learn which structure it was given and fails without it,
    // which would leave the work area all zeros.
    info.cbSize = sizeof info;
    GetMonitorInfoW(monitor, &info);
    return fromRect(info.rcWork);
}

struct WindowCase {
    const char* name;
    RECT owner; // left, top, width, height
    SIZE dialog;
};

// GoogleTest finds this by its name and prints the case's name instead of its raw bytes.
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class RealCenterDialog : public testing::TestWithParam<WindowCase> {
protected:
    void SetUp() override
    {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"GlyphonPlacementTest";
        // Runs before each test in the same process. Once the class exists, a further registration
        // fails and the first one stays in use, so the result is not looked at.
        RegisterClassW(&windowClass);
    }
    void TearDown() override
    {
        // The dialog goes first: destroying an owner also destroys the windows it owns, and the
        // dialog's handle would then be stale.
        if (dialog != nullptr) DestroyWindow(dialog);
        if (owner != nullptr) DestroyWindow(owner);
    }

    // The last two members of place are a width and a height, so {700, 80, 800, 400} spans 700 to
    // 1500 across.
    HWND makeWindow(const RECT& place, HWND ownedBy, DWORD style)
    {
        return CreateWindowExW(0, L"GlyphonPlacementTest", L"", style, place.left, place.top, place.right,
                               place.bottom, ownedBy, nullptr, GetModuleHandleW(nullptr), nullptr);
    }

    HWND owner = nullptr;
    HWND dialog = nullptr;
};

TEST_P(RealCenterDialog, CentresOnTheOwnersClientAreaWithinItsMonitor)
{
    const WindowCase& c = GetParam();
    owner = makeWindow(c.owner, nullptr, WS_OVERLAPPEDWINDOW);
    ASSERT_NE(owner, nullptr);
    // centerDialog is given nothing but the dialog, so this ownership is its way to the owner.
    dialog = makeWindow({0, 0, c.dialog.cx, c.dialog.cy}, owner, WS_POPUP | WS_CAPTION);
    ASSERT_NE(dialog, nullptr);
    const ScreenRect reference = clientOnScreen(owner);
    RECT referenceRect{reference.left, reference.top, reference.right, reference.bottom};
    const ScreenRect work = workAreaOf(MonitorFromRect(&referenceRect, MONITOR_DEFAULTTOPRIMARY));
    // Worked out before centerDialog moves the dialog. The size is read back from the window, not
    // taken from the case, so it is the size Windows really gave it.
    const ScreenRect expected = placeDialog(reference, frameOf(dialog), work);
    const HWND activeBefore = GetActiveWindow();

    centerDialog(dialog);

    EXPECT_EQ(frameOf(dialog), expected);
    EXPECT_EQ(GetActiveWindow(), activeBefore);
}

const WindowCase windowCases[] = {
    {"owner_on_the_screen", {100, 80, 600, 400}, {300, 200}},
    {"owner_half_off_the_right_edge", {700, 80, 800, 400}, {300, 200}},
    {"dialog_larger_than_the_work_area", {0, 0, 600, 400}, {5000, 4000}},
};

INSTANTIATE_TEST_SUITE_P(Table, RealCenterDialog, testing::ValuesIn(windowCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RealCenterDialog, WithoutAnOwnerCentresInTheWorkAreaOfTheActiveWindowsMonitor)
{
    dialog = makeWindow({0, 0, 300, 200}, nullptr, WS_POPUP | WS_CAPTION);
    ASSERT_NE(dialog, nullptr);
    // With no active window in this thread the handle is null, and MONITOR_DEFAULTTOPRIMARY then
    // yields the primary monitor.
    const ScreenRect work = workAreaOf(MonitorFromWindow(GetActiveWindow(), MONITOR_DEFAULTTOPRIMARY));
    const ScreenRect expected = placeDialog(work, frameOf(dialog), work);

    centerDialog(dialog);

    EXPECT_EQ(frameOf(dialog), expected);
    // Centred: as much room on either side.
    EXPECT_EQ(expected.left - work.left, work.right - expected.right);
}

} // namespace
