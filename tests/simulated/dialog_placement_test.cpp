// centerDialog on the simulated screen: which rectangles it takes (the
// owner's client area, the work area of the monitor chosen) and how it moves
// the dialog.
#include "ui/dialog_placement.h"

#include "platform/sim/simulated_geometry.h"
#include "support/screen_rect_printer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

char ownerIdentity;
char dialogIdentity;
char activeIdentity;
WindowHandle const owner = &ownerIdentity;
WindowHandle const dialog = &dialogIdentity;
WindowHandle const active = &activeIdentity;

constexpr ScreenRect dialogFrame{0, 0, 400, 300};

struct CenterCase {
    const char* name;
    std::vector<SimulatedMonitor> monitors;
    bool hasOwner;
    ScreenRect ownerClient; // or, without an owner, the active window's frame
    ScreenRect placed;
};

void PrintTo(const CenterCase& c, std::ostream* os) { *os << c.name; }

class CenterDialog : public testing::TestWithParam<CenterCase> {
protected:
    void SetUp() override { resetSimulatedScreen(); }
    void TearDown() override { resetSimulatedScreen(); }
};

TEST_P(CenterDialog, MovesTheDialogWithoutTouchingZOrderOrActivation)
{
    const CenterCase& c = GetParam();
    simulatedScreen.monitors = c.monitors;
    if (c.hasOwner) {
        const ScreenRect& client = c.ownerClient;
        simulatedScreen.windows[owner] = {{client.left - 8, client.top - 30, client.right + 8, client.bottom + 8},
                                          client, nullptr};
    } else {
        simulatedScreen.windows[active] = {c.ownerClient, c.ownerClient, nullptr};
        simulatedScreen.activeWindow = active;
    }
    simulatedScreen.windows[dialog] = {dialogFrame, {3, 26, 397, 297}, c.hasOwner ? owner : nullptr};

    centerDialog(dialog);

    ASSERT_EQ(simulatedScreen.moves.size(), 1u);
    const SimulatedWindowMove& move = simulatedScreen.moves.front();
    EXPECT_EQ(move.window, dialog);
    EXPECT_EQ(move.frame, c.placed);
    EXPECT_EQ(move.flags, 0x214u); // SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER
    EXPECT_EQ(simulatedScreen.windows[dialog].frame, c.placed);
}

const SimulatedMonitor primary{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}};
const SimulatedMonitor right{{1920, 0, 3840, 1080}, {1920, 0, 3840, 1080}};
const SimulatedMonitor left{{-1280, 0, 0, 1024}, {-1280, 0, 0, 984}};

const CenterCase centerCases[] = {
    {"owner_on_the_primary_monitor", {primary}, true, {100, 100, 1100, 700}, {400, 250, 800, 550}},
    {"owner_dragged_half_off_the_screen", {primary}, true, {1500, 100, 2500, 700}, {1520, 250, 1920, 550}},
    // The larger part of the client area lies on the right-hand monitor.
    {"owner_across_two_monitors_takes_the_larger_part", {primary, right}, true, {1000, 100, 3000, 700},
     {1920, 250, 2320, 550}},
    {"owner_across_two_monitors_mostly_on_the_primary", {primary, right}, true, {100, 100, 2100, 700},
     {900, 250, 1300, 550}},
    {"owner_on_no_monitor_uses_the_primary", {primary, left}, true, {5000, 5000, 6000, 6000},
     {1520, 740, 1920, 1040}},
    {"owner_on_a_monitor_left_of_the_primary", {primary, left}, true, {-1200, 100, -200, 700},
     {-900, 250, -500, 550}},
    {"no_owner_centred_in_the_work_area_of_the_active_window", {primary, right}, false, {2000, 100, 3000, 900},
     {2680, 390, 3080, 690}},
    {"no_owner_active_window_on_no_monitor_uses_the_primary", {primary, right}, false, {0, 0, 0, 0},
     {760, 370, 1160, 670}},
};

INSTANTIATE_TEST_SUITE_P(Table, CenterDialog, testing::ValuesIn(centerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CenterDialogSimulation, AnUnknownWindowIsLeftAlone)
{
    resetSimulatedScreen();
    centerDialog(dialog);
    EXPECT_TRUE(simulatedScreen.moves.empty());
}

} // namespace
