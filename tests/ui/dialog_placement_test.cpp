// Placement of the plug-in's dialogs: centred on the owner's client area,
// then fitted into the work area of its monitor.
#include "ui/dialog_placement.h"

#include "support/screen_rect_printer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct PlacementCase {
    const char* name;
    ScreenRect reference;
    ScreenRect window;
    ScreenRect work;
    ScreenRect placed;
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class Placement : public testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, CentresThenFitsIntoTheWorkArea)
{
    const PlacementCase& c = GetParam();
    EXPECT_EQ(placeDialog(c.reference, c.window, c.work), c.placed);
}

const PlacementCase placementCases[] = {
    {"centred_on_the_owner", {100, 100, 1100, 700}, {0, 0, 400, 300}, {0, 0, 1920, 1040}, {400, 250, 800, 550}},
    {"odd_difference_truncates_toward_zero", {0, 0, 101, 101}, {0, 0, 0, 0}, {0, 0, 1920, 1040}, {50, 50, 50, 50}},
    // (0 + 0) - (0 + 3) = -3 halves to -1, not -2.
    {"negative_odd_difference_truncates_toward_zero", {0, 0, 0, 0}, {0, 0, 3, 3}, {-100, -100, 100, 100},
     {-1, -1, 2, 2}},
    {"owner_half_off_the_right_edge_pushed_left", {1500, 100, 2500, 700}, {0, 0, 400, 300}, {0, 0, 1920, 1040},
     {1520, 250, 1920, 550}},
    {"owner_above_the_top_edge_pushed_down", {100, -900, 1100, -300}, {0, 0, 400, 300}, {0, 0, 1920, 1040},
     {400, 0, 800, 300}},
    {"owner_left_of_the_work_area_pushed_right", {-1000, 100, 0, 700}, {0, 0, 400, 300}, {0, 0, 1920, 1040},
     {0, 250, 400, 550}},
    {"wider_than_the_work_area_shrunk_to_its_left_edge", {0, 0, 1920, 1040}, {0, 0, 2500, 300}, {0, 0, 1920, 1040},
     {0, 370, 1920, 670}},
    {"taller_than_the_work_area_shrunk_to_its_top_edge", {0, 0, 1920, 1040}, {0, 0, 400, 1500}, {0, 40, 1920, 1080},
     {760, 40, 1160, 1080}},
    {"larger_both_ways_fills_the_work_area", {0, 0, 800, 600}, {0, 0, 5000, 5000}, {0, 0, 800, 560},
     {0, 0, 800, 560}},
    // The client area spans two monitors: centred on the whole of it, then
    // fitted into the chosen monitor's work area, off the centre.
    {"owner_across_two_monitors_fitted_into_the_first", {1000, 100, 2200, 700}, {0, 0, 800, 300},
     {0, 0, 1920, 1040}, {1120, 250, 1920, 550}},
    {"owner_across_two_monitors_fitted_into_the_second", {1000, 100, 2200, 700}, {0, 0, 800, 300},
     {1920, 0, 3840, 1040}, {1920, 250, 2720, 550}},
    {"work_area_of_a_monitor_left_of_the_primary", {-1820, 100, -100, 900}, {50, 50, 450, 350},
     {-1920, 0, 0, 1040}, {-1160, 350, -760, 650}},
    {"window_already_somewhere_moves_by_its_centre", {0, 0, 1000, 1000}, {300, 700, 500, 800}, {0, 0, 1920, 1040},
     {400, 450, 600, 550}},
    {"coordinates_near_the_32_bit_limits", {2147483000, 0, 2147483600, 600}, {0, 0, 400, 300},
     {2147482000, 0, 2147483600, 1040}, {2147483100, 150, 2147483500, 450}},
};

INSTANTIATE_TEST_SUITE_P(Table, Placement, testing::ValuesIn(placementCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
