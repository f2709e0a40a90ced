// The sequence window's colours for the editor's mode: which three of the
// editor's twelve dark colours it paints with, and none in light mode.
#include "ui/sequence_tip_colours.h"

#include <gtest/gtest.h>

TEST(SequenceTipColours, TheEditorsBackgroundTextAndEdgeInDarkModeNoneInLightMode)
{
    EXPECT_EQ(sequenceTipColours(std::nullopt), std::nullopt) << "light mode: the system's tooltip colours";

    // Every colour its own value, so that taking a neighbour shows.
    DarkModeColours dark;
    dark.background = 0x010101;
    dark.softerBackground = 0x020202;
    dark.hotBackground = 0x030303;
    dark.pureBackground = 0x040404;
    dark.errorBackground = 0x050505;
    dark.text = 0x060606;
    dark.darkerText = 0x070707;
    dark.disabledText = 0x080808;
    dark.linkText = 0x090909;
    dark.edge = 0x0A0A0A;
    dark.hotEdge = 0x0B0B0B;
    dark.disabledEdge = 0x0C0C0C;
    const std::optional<SequenceTipColours> colours = sequenceTipColours(dark);
    ASSERT_TRUE(colours.has_value());
    EXPECT_EQ(colours->background, 0x010101u);
    EXPECT_EQ(colours->text, 0x060606u);
    EXPECT_EQ(colours->edge, 0x0A0A0Au);
}
