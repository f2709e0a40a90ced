// The editor's dark mode as the About dialog asks for it: the colours only
// while dark mode is on, although the editor answers them in light mode too.
#include "host/host_messages.h"
#include "platform/sim/host_double.h"
#include "support/host_window.h"
#include "ui/dark_mode_colours.h"

#include <gtest/gtest.h>

namespace {

struct DarkModeCase {
    const char* what;
    bool darkMode;
    bool answerZero;
    bool colours;
    std::size_t colourQuestions;
};

const DarkModeCase darkModeCases[] = {
    {"light mode: no colours, and none asked for", false, false, false, 0},
    {"dark mode: the host's colours", true, false, true, 1},
    {"a host that answers nothing", true, true, false, 0},
};

} // namespace

class DarkModeColoursTest : public testing::TestWithParam<DarkModeCase> {
protected:
    HostDouble double_;
    HostWindow window{double_};
};

TEST_P(DarkModeColoursTest, GivesTheHostsColoursOnlyInDarkMode)
{
    const DarkModeCase& c = GetParam();
    double_.darkMode = c.darkMode;
    double_.answerZero = c.answerZero;

    const std::optional<DarkModeColours> colours = hostDarkModeColours();

    ASSERT_EQ(colours.has_value(), c.colours);
    EXPECT_EQ(double_.countOf(NPPM_ISDARKMODEENABLED), 1u);
    EXPECT_EQ(double_.countOf(NPPM_GETDARKMODECOLORS), c.colourQuestions);
    if (colours) {
        // The editor's default dark theme: dark background, light text, yellow links.
        EXPECT_EQ(colours->background, 0x202020u);
        EXPECT_EQ(colours->text, 0xE0E0E0u);
        EXPECT_EQ(colours->darkerText, 0xC0C0C0u);
        EXPECT_EQ(colours->linkText, 0x00FFFFu);
        EXPECT_EQ(colours->hotEdge, 0x9B9B9Bu);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DarkModeColoursTest, testing::ValuesIn(darkModeCases),
                         [](const testing::TestParamInfo<DarkModeCase>& info) {
                             return "case" + std::to_string(info.index);
                         });
