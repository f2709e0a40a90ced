// What the definitions reader accepts and rejects. Every text goes through
// both forms of the reader (a stream and text in memory), which must agree.
#include "definitions/definitions_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

struct ReaderCase {
    const char* name;
    std::string text;
    bool valid;
};

void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.name; }

class DefinitionsReader : public testing::TestWithParam<ReaderCase> {};

TEST_P(DefinitionsReader, AcceptsOnlyOneValueOfJsonWithComments)
{
    const ReaderCase& c = GetParam();
    std::istringstream stream(c.text);
    const nlohmann::json fromStream = parseDefinitions(stream);
    const nlohmann::json fromText = parseDefinitions(std::string_view(c.text));
    EXPECT_EQ(!fromStream.is_discarded(), c.valid);
    EXPECT_EQ(!fromText.is_discarded(), c.valid);
}

const std::string bom = "\xEF\xBB\xBF";

INSTANTIATE_TEST_SUITE_P(Texts, DefinitionsReader, testing::Values(
    ReaderCase{"EmptyObject", "{}", true},
    ReaderCase{"LineComments", "// head\n{\"a\": \"b\" // tail\n}\n", true},
    ReaderCase{"BlockComments", "/* a */{/* b */\"a\"/* c */:/* d */\"b\"/* e */}/* f */", true},
    ReaderCase{"CommentAfterTheValueWithoutLineBreak", "{} // end", true},
    ReaderCase{"CrLfLineBreaks", "{\r\n  \"a\": \"b\", // x\r\n  \"c\": 1\r\n}\r\n", true},
    ReaderCase{"EmptyText", "", false},
    ReaderCase{"OnlyWhitespaceAndComments", " // nothing\n /* here */ \n", false},
    ReaderCase{"TextAfterTheValue", "{} x", false},
    ReaderCase{"SecondValue", "{} {}", false},
    ReaderCase{"TrailingCommaInObject", "{\"a\": \"b\",}", false},
    ReaderCase{"TrailingCommaInArray", "{\"a\": [1, 2,]}", false},
    ReaderCase{"LoneSlash", "{} /", false},
    ReaderCase{"SlashNotStartingAComment", "{ /x \"a\": 1}", false},
    ReaderCase{"UnclosedBlockComment", "{} /* open", false},
    ReaderCase{"SingleQuotes", "{'a': 'b'}", false},
    ReaderCase{"UnquotedKey", "{a: \"b\"}", false},
    ReaderCase{"ByteOrderMark", bom + "{\"a\": \"b\"}", true},
    ReaderCase{"ByteOrderMarkThenComment", bom + "// c\n{}", true},
    ReaderCase{"ByteOrderMarkAlone", bom, false},
    ReaderCase{"ByteOrderMarkCutShort", "\xEF\xBB{}", false},
    ReaderCase{"ByteOrderMarkTwice", bom + bom + "{}", false},
    ReaderCase{"ByteOrderMarkAfterWhitespace", " " + bom + "{}", false},
    ReaderCase{"InvalidUtf8InString", "{\"a\": \"\xC3\"}", false},
    ReaderCase{"InvalidUtf8InName", "{\"\xFF\": \"b\"}", false},
    ReaderCase{"OverlongUtf8InString", "{\"a\": \"\xC0\xAF\"}", false},
    ReaderCase{"EncodedSurrogateInString", "{\"a\": \"\xED\xA0\x80\"}", false},
    ReaderCase{"InvalidUtf8InComment", "// \xFF\xFE\n{}", true},
    ReaderCase{"UnescapedControlCharacter", "{\"a\": \"x\ty\"}", false},
    ReaderCase{"EscapedSurrogatePair", "{\"a\": \"\\ud835\\udc65\"}", true},
    ReaderCase{"EscapedLoneHighSurrogate", "{\"a\": \"\\ud835\"}", false},
    ReaderCase{"EscapedLoneLowSurrogate", "{\"a\": \"\\udc65\"}", false},
    ReaderCase{"EscapedSurrogatesReversed", "{\"a\": \"\\udc65\\ud835\"}", false},
    ReaderCase{"NullCharacterEscaped", "{\"\\u0000\": \"\\u0000\"}", true},
    ReaderCase{"NulByteAfterTheValue", std::string("{}\0 x", 5), false},
    ReaderCase{"NulByteAloneAfterTheValue", std::string("{}\0", 3), false},
    ReaderCase{"NulByteInALineCommentHidesTheRestOfTheLine", std::string("// a\0{}", 7), false},
    ReaderCase{"NulByteInALineComment", std::string("{} // a\0 b\n", 11), true},
    ReaderCase{"NulByteInABlockComment", std::string("{} /* \0 */", 10), true},
    ReaderCase{"NulByteInAString", std::string("{\"a\": \"\0\"}", 10), false},
    ReaderCase{"ScalarTopLevel", "null", true},
    ReaderCase{"ArrayTopLevel", "[1, \"a\"]", true},
    ReaderCase{"DeepNesting", std::string(200000, '[') + std::string(200000, ']'), true},
    ReaderCase{"DeepNestingUnclosed", std::string(200000, '['), false}));

TEST(DefinitionsReaderValues, AByteOrderMarkChangesNothing)
{
    EXPECT_EQ(parseDefinitions(bom + "{\"a'\": \"\xC3\xA1\"}"), parseDefinitions(std::string_view("{\"a'\": \"\xC3\xA1\"}")));
}

TEST(DefinitionsReaderValues, TheLaterOfTwoEqualNamesWins)
{
    EXPECT_EQ(parseDefinitions(std::string_view("{\"ss\": \"1\", \"ss\": \"2\"}")), nlohmann::json({{"ss", "2"}}));
}

TEST(DefinitionsReaderValues, EscapesBecomeUtf8)
{
    const nlohmann::json document = parseDefinitions(std::string_view(R"({"\r": "\ud835\udc65", "e": "e\u0301", "": ""})"));
    EXPECT_EQ(document.at("\r"), "\xF0\x9D\x91\xA5");
    EXPECT_EQ(document.at("e"), "e\xCC\x81");
    EXPECT_EQ(document.at(""), "");
}

} // namespace
