// The one scan of JSON with comments behind member lines, sections and the
// places of syntax errors.
#include "shared/json_tokens.h"

#include <gtest/gtest.h>

namespace {

// Each token as kind letter, its text, line and depth: "n"name, "s"tring, "p"unctuation, "l"iteral, "c"omment.
std::vector<std::string> shown(std::string_view text)
{
    std::vector<std::string> out;
    for (const JsonToken& t : scanJsonWithComments(text)) {
        const char* kind = t.kind == JsonTokenKind::string ? (t.name ? "n" : "s")
                           : t.kind == JsonTokenKind::punctuation ? "p"
                           : t.kind == JsonTokenKind::literal     ? "l"
                                                                  : "c";
        std::string row = kind;
        row.append(tokenText(text, t));
        row += '@';
        row += std::to_string(t.line);
        row += '.';
        row += std::to_string(t.depth);
        if (!t.closed) row += '!';
        out.push_back(std::move(row));
    }
    return out;
}

using Tokens = std::vector<std::string>;

TEST(JsonTokens, NamesValuesAndCommentsWithLineAndDepth)
{
    const std::string text = "\xEF\xBB\xBF// top\n{ \"a\": [1, \"x\", {\"b\": null}], /* two\nlines */ \"c\"\n:-2e3 }";
    EXPECT_EQ(shown(text), (Tokens{"c// top@1.0", "p{@2.0", "n\"a\"@2.1", "p:@2.1", "p[@2.1", "l1@2.2", "p,@2.2",
                                   "s\"x\"@2.2", "p,@2.2", "p{@2.2", "n\"b\"@2.3", "p:@2.3", "lnull@2.3", "p}@2.2",
                                   "p]@2.1", "p,@2.1", "c/* two\nlines */@2.1", "n\"c\"@3.1", "p:@4.1", "l-2e3@4.1",
                                   "p}@4.0"}));
}

TEST(JsonTokens, AStringInAnArrayOrAfterAColonIsNoName)
{
    EXPECT_EQ(shown("[\"a\", \"b\"]"), (Tokens{"p[@1.0", "s\"a\"@1.1", "p,@1.1", "s\"b\"@1.1", "p]@1.0"}));
    EXPECT_EQ(shown("{\"a\" /* c */ : \"b\"}"),
              (Tokens{"p{@1.0", "n\"a\"@1.1", "c/* c */@1.1", "p:@1.1", "s\"b\"@1.1", "p}@1.0"}));
    EXPECT_EQ(shown("{ // c\n\"a\":1}"), (Tokens{"p{@1.0", "c// c@1.1", "n\"a\"@2.1", "p:@2.1", "l1@2.1", "p}@2.0"}))
        << "a comment between the brace and the name";
}

// Where a string ends when its closing quote is missing: before the first
// control character (a line end too), or at the end of the text.
TEST(JsonTokens, AnUnclosedStringEndsBeforeAControlCharacterOrAtTheEnd)
{
    const std::pair<std::string, Tokens> rows[] = {
        {"\"ab\\\"c\"", {"s\"ab\\\"c\"@1.0"}},              // an escaped quote
        {"\"ab\n\"c\"", {"s\"ab@1.0!", "s\"c\"@2.0"}},      // the line ends
        {"\"a\tb\"", {"s\"a@1.0!", "lb@1.0", "s\"@1.0!"}},  // a tab is a control character
        {"\"ab\\\nc", {"s\"ab\\@1.0!", "lc@2.0"}},         // a backslash does not take the line end with it
        {"\"ab\\", {"s\"ab\\@1.0!"}},                      // the text ends after a backslash
        {std::string("\"a\0b\"", 5), {"s\"a@1.0!", std::string("l\0b@1.0", 7), "s\"@1.0!"}},
    };
    for (const auto& [text, expected] : rows) EXPECT_EQ(shown(text), expected) << text;
}

TEST(JsonTokens, CommentsEndAtTheLineOrTheirCloseOrTheText)
{
    EXPECT_EQ(shown("1// a \"b\"\r\n2"), (Tokens{"l1@1.0", "c// a \"b\"\r@1.0", "l2@2.0"}));
    EXPECT_EQ(shown("/* a\n*"), (Tokens{"c/* a\n*@1.0"}));
    EXPECT_EQ(shown("1/2/*x*/"), (Tokens{"l1/2@1.0", "c/*x*/@1.0"})) << "a slash that begins no comment";
    const std::string text = "// line\n/* block */";
    const std::vector<JsonToken> tokens = scanJsonWithComments(text);
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(commentText(text, tokens[0]), " line");
    EXPECT_EQ(commentText(text, tokens[1]), " block ");
}

TEST(JsonTokens, BracketsThatDoNotMatchNeverTakeTheDepthBelowZero)
{
    EXPECT_EQ(shown("]}{\"a\"]\"b\""), (Tokens{"p]@1.0", "p}@1.0", "p{@1.0", "n\"a\"@1.1", "p]@1.0", "s\"b\"@1.0"}));
}

TEST(JsonTokens, DecodesNamesAsTheReaderDoes)
{
    const std::string text = "{\"\\u00e9\\n\": 1, \"\": 2, \"\\x\": 3, \"open";
    std::vector<std::optional<std::string>> names;
    for (const JsonToken& t : scanJsonWithComments(text)) {
        if (t.name) names.push_back(decodedString(text, t));
    }
    EXPECT_EQ(names, (std::vector<std::optional<std::string>>{"\xC3\xA9\n", "", std::nullopt, std::nullopt}));
}

} // namespace
