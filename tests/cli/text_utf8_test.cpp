// The tool's UTF-8 output helpers and how Windows arguments become UTF-8.
#include "shared/text_utf8.h"

#include "engine/sequence_notation.h"

#include <gtest/gtest.h>

namespace {

TEST(TextUtf8, Utf16BecomesUtf8WithReplacementForUnpairedSurrogates)
{
    EXPECT_EQ(utf16ToUtf8(u"e\u0301\u20AC\xD83D\xDE00"), "e\xCC\x81\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(utf16ToUtf8(u"\xD800" "a\xDC00"), "\xEF\xBF\xBD" "a\xEF\xBF\xBD");
}

TEST(TextUtf8, IllFormedBytesBecomeReplacementCharacters)
{
    EXPECT_EQ(wellFormedUtf8("a\xFF\xC3\xA9\xE2\x82"), "a\xEF\xBF\xBD\xC3\xA9\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(WindowsArguments, AreUtf8AndKeepUnpairedSurrogatesRefusable)
{
    EXPECT_EQ(argumentToUtf8(u"e '"), "e '");
    EXPECT_EQ(argumentToUtf8(u"\u00E9 \xD83D\xDE00"), "\xC3\xA9 \xF0\x9F\x98\x80");
    // A lone surrogate is a notation error, as invalid UTF-8 is on Linux.
    const std::string lone = argumentToUtf8(u"a \xD83D");
    EXPECT_EQ(lone, "a \xED\xA0\xBD");
    const ParsedSequence parsed = parseSequence(lone);
    ASSERT_FALSE(parsed.ok);
    EXPECT_EQ(parsed.error.column, 3u);
    EXPECT_NE(parsed.error.message.find("invalid UTF-8"), std::string::npos);
}

} // namespace
