// How `glyphon type` prints what the editor received.
#include "shared/json_string.h"

#include <gtest/gtest.h>

namespace {

TEST(JsonString, PrintsTextAsAJsonStringLiteral)
{
    const std::vector<std::pair<std::u16string, std::string>> cases = {
        {u"", "\"\""},
        {u"\u00E9", "\"\xC3\xA9\""},
        {u"e\u0301", "\"e\xCC\x81\""},
        {u"\xD83D\xDE00", "\"\xF0\x9F\x98\x80\""},
        {u"\"\\", "\"\\\"\\\\\""},
        {u"\r\n\t\b\f", "\"\\r\\n\\t\\b\\f\""},
        {u"\x1B\x01", "\"\\u001b\\u0001\""},
        {std::u16string(1, u'\0'), "\"\\u0000\""},
        {u"/\x7F", "\"/\x7F\""},
        {u"[Up]", "\"[Up]\""},
    };
    for (const auto& [text, printed] : cases) EXPECT_EQ(jsonString(text), printed);
}

TEST(JsonString, PrintsAnUnpairedSurrogateAsReplacementCharacter)
{
    EXPECT_EQ(jsonString(u"a\xD83D"), "\"a\xEF\xBF\xBD\"");              // high at the end
    EXPECT_EQ(jsonString(u"\xDE00" "b"), "\"\xEF\xBF\xBD" "b\"");        // low alone
    EXPECT_EQ(jsonString(u"\xD83D\xD83D\xDE00"), "\"\xEF\xBF\xBD\xF0\x9F\x98\x80\""); // high, then a pair
    EXPECT_EQ(jsonString(u"\xDE00\xD83D"), "\"\xEF\xBF\xBD\xEF\xBF\xBD\""); // reversed pair
}

TEST(JsonString, MakesIllFormedUtf8WellFormed)
{
    EXPECT_EQ(jsonStringFromUtf8("a\xFF" "b"), "\"a\xEF\xBF\xBD" "b\"");
}

} // namespace
