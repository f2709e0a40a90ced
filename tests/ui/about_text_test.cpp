// The About text and the About dialog's choice of action, row by row.
#include "platform/sim/scripted_user.h"
#include "ui/about_commands.h"
#include "ui/about_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The texts are ASCII: shown as they read.
std::string shown(const std::u16string& text) { return describeForTest(text); }

// A sentence of the x64 library as the library of this build says it: the
// 32-bit build names the x86 edition.
std::u16string inThisEdition(std::u16string sentence)
{
    if (sizeof(void*) == 4) {
        const std::size_t at = sentence.find(u"(x64)");
        if (at != std::u16string::npos) sentence.replace(at, 5, u"(x86)");
    }
    return sentence;
}

struct VersionCase {
    ProductVersion version;
    const char16_t* sentence;
};

TEST(AboutText, VersionSentenceShowsBuildAndRevisionOnlyWhenNeeded)
{
    const VersionCase cases[] = {
        {{2, 0, 0, 0}, u"This is version 2.0 (x64).\n\n"},
        {{2, 0, 3, 0}, u"This is version 2.0.3 (x64).\n\n"},
        {{2, 0, 0, 7}, u"This is version 2.0.0.7 (x64).\n\n"},
        {{2, 0, 3, 7}, u"This is version 2.0.3.7 (x64).\n\n"},
        {{0, 0, 0, 0}, u"This is version 0.0 (x64).\n\n"},
        {{10, 20, 0, 0}, u"This is version 10.20 (x64).\n\n"},
        {{65535, 65535, 65535, 65535}, u"This is version 65535.65535.65535.65535 (x64).\n\n"},
    };
    for (const VersionCase& c : cases) {
        EXPECT_EQ(shown(versionSentence(c.version)), shown(inThisEdition(c.sentence)))
            << c.version.major << "." << c.version.minor << "." << c.version.build << "." << c.version.revision;
    }
}

struct TimeCase {
    std::uint32_t linkTime;
    const char16_t* sentence;
};

TEST(AboutText, BuildTimeIsTheLinkTimeInUtcWithEnglishMonths)
{
    const TimeCase cases[] = {
        {0, u"Build time: 1970 Jan 01 at 00:00:00 UTC."},
        {59, u"Build time: 1970 Jan 01 at 00:00:59 UTC."},
        {951782400, u"Build time: 2000 Feb 29 at 00:00:00 UTC."}, // a leap day
        {946684799, u"Build time: 1999 Dec 31 at 23:59:59 UTC."},
        {1234567890, u"Build time: 2009 Feb 13 at 23:31:30 UTC."},
        {2147483647, u"Build time: 2038 Jan 19 at 03:14:07 UTC."},
        {2147483648, u"Build time: 2038 Jan 19 at 03:14:08 UTC."}, // past the signed 32-bit range
        {4294967295, u"Build time: 2106 Feb 07 at 06:28:15 UTC."},
    };
    for (const TimeCase& c : cases) {
        EXPECT_EQ(shown(buildTimeSentence(c.linkTime)), shown(c.sentence)) << c.linkTime;
    }
}

TEST(AboutText, EveryMonthHasItsEnglishAbbreviation)
{
    const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The 15th of each month of 2024, at noon.
    const std::uint32_t firstOfYear = 1704067200;
    const int daysBefore[] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};
    for (int month = 0; month < 12; ++month) {
        const std::uint32_t time = firstOfYear + static_cast<std::uint32_t>(daysBefore[month] + 14) * 86400 + 43200;
        const std::string name = months[month];
        std::u16string expected = u"Build time: 2024 ";
        expected.append(name.begin(), name.end());
        expected += u" 15 at 12:00:00 UTC.";
        EXPECT_EQ(shown(buildTimeSentence(time)), shown(expected)) << name;
    }
}

TEST(AboutText, VersionSentenceComesFirstAndIsLeftOutWithoutAVersion)
{
    EXPECT_EQ(shown(composeAboutText(ProductVersion{2, 0, 3, 7}, 0)),
              shown(inThisEdition(u"This is version 2.0.3.7 (x64).\n\nBuild time: 1970 Jan 01 at 00:00:00 UTC.")));
    EXPECT_EQ(shown(composeAboutText(std::nullopt, 4294967295)),
              shown(u"Build time: 2106 Feb 07 at 06:28:15 UTC."));
}

struct CommandCase {
    std::uintptr_t wParam;
    AboutAction action;
};

TEST(AboutCommands, EachCommandOfTheDialogClosesItAndOthersAreLeftAlone)
{
    const CommandCase cases[] = {
        {1, AboutAction::close},
        {2, AboutAction::close},
        {1002, AboutAction::openHelp},
        {1003, AboutAction::moreAbout},
        {(1u << 16) | 1003, AboutAction::moreAbout}, // a notification code in the high word: the identifier decides
        {(1u << 16) | 1, AboutAction::close},
        {0, AboutAction::none},
        {3, AboutAction::none},
        {1001, AboutAction::none},
        {(1u << 16) | 1004, AboutAction::none},
    };
    for (const CommandCase& c : cases) {
        EXPECT_EQ(aboutActionFor(c.wParam), c.action) << (c.wParam >> 16) << " " << (c.wParam & 0xFFFF);
    }
}

} // namespace
