// Where and why a definitions file is not valid JSON with comments.
#include "check/json_syntax_error.h"

#include <gtest/gtest.h>

namespace {

struct SyntaxCase {
    const char* name;
    std::string text;
    std::size_t line, column;
    const char* why; // part of the plain words
};

void PrintTo(const SyntaxCase& c, std::ostream* os) { *os << c.name; }

class JsonSyntax : public testing::TestWithParam<SyntaxCase> {};

TEST_P(JsonSyntax, NamesLineColumnAndWhy)
{
    const SyntaxCase& c = GetParam();
    const auto error = findJsonSyntaxError(c.text);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->line, c.line);
    EXPECT_EQ(error->column, c.column);
    EXPECT_NE(error->why.find(c.why), std::string::npos) << error->why;
    // The library's own words follow in parentheses, without its tag.
    EXPECT_EQ(error->why.find("json.exception"), std::string::npos) << error->why;
    EXPECT_TRUE(error->positioned);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JsonSyntax,
    testing::Values(
        SyntaxCase{"empty_file", "", 1, 1, "holds no JSON value"},
        SyntaxCase{"only_comments", "// nothing\n/* here */\n", 3, 1, "holds no JSON value"},
        SyntaxCase{"trailing_comma_in_object", "{\n  \"a\": \"b\",\n}\n", 2, 11, "comma after the last member"},
        SyntaxCase{"trailing_comma_then_comments", "{\n  \"a\": \"b\", // the last, \"c\": 1,\n /* , */ }", 2, 11,
                   "comma after the last member"},
        SyntaxCase{"trailing_comma_after_a_comment_holding_a_comma", "{\"a\": 1 /* , */ ,}", 1, 17, "comma after the last member"},
        SyntaxCase{"trailing_comma_in_array", "{\"r\": [1, 2, ]}", 1, 12, "comma after the last member"},
        SyntaxCase{"text_after_the_value", "{}\nx", 2, 1, "may follow the top-level value"},
        SyntaxCase{"missing_colon", "{\"a\" \"b\"}", 1, 6, "followed by a colon"},
        SyntaxCase{"missing_comma", "{\"a\": \"b\" \"c\": \"d\"}", 1, 11, "separated by commas"},
        SyntaxCase{"single_quotes", "{'a': 1}", 1, 2, "double quotes"},
        SyntaxCase{"unclosed_object", "{\"a\": 1", 1, 8, "ends before"},
        SyntaxCase{"unclosed_array", "[", 1, 2, "ends before"},
        SyntaxCase{"end_where_a_member_value_belongs", "{\"a\":", 1, 6, "ends before"},
        SyntaxCase{"end_after_a_comma_in_an_array", "{\"a\": [1,\n", 2, 1, "ends before"},
        SyntaxCase{"slash_that_begins_no_comment", "{/x}", 1, 3, "a comment is"},
        SyntaxCase{"unclosed_comment", "{} /* no end", 1, 13, "a comment is"},
        SyntaxCase{"string_not_closed_at_the_line_end", "{\n  \"a\": \"b,\n  \"c\": \"d\"\n}", 2, 8,
                   "this string is not closed: the line ends before its closing quote"},
        SyntaxCase{"name_not_closed_at_the_line_end", "{\n  \"a\\\": 1\n}", 2, 3, "this string is not closed: the line"},
        SyntaxCase{"string_not_closed_at_the_end", "{\"a\": \"b\\\"", 1, 7,
                   "this string is not closed: the file ends before its closing quote"},
        SyntaxCase{"string_not_closed_after_a_closed_one", "{\"a\": \"\\\"x\", \"b\": \"c\r\n}", 1, 19,
                   "this string is not closed: the line"},
        SyntaxCase{"raw_tab_in_a_string", "{\"a\": \"b\tc\"}", 1, 9, "control character"},
        SyntaxCase{"lone_surrogate_escape", "{\"a\": \"\\ud800\"}", 1, 14, "surrogate"},
        SyntaxCase{"ill_formed_utf8", "{\"a\": \"\xFF\"}", 1, 8, "not valid UTF-8"},
        SyntaxCase{"columns_count_characters", "{\"\xC3\xA9\xC3\xA9\": \"x\",}", 1, 11, "comma after the last member"},
        SyntaxCase{"byte_order_mark_is_no_column", "\xEF\xBB\xBF{,}", 1, 2, "name must be a string"},
        SyntaxCase{"nul_after_the_value", std::string("{}\0x", 4), 1, 3, "may follow the top-level value"},
        SyntaxCase{"nul_in_a_member", std::string("{\"a\": \0}", 8), 1, 7, "not a JSON value"}),
    [](const testing::TestParamInfo<SyntaxCase>& info) { return std::string(info.param.name); });

// Every byte of a literal, NUL bytes included.
template <std::size_t size>
std::string bytes(const char (&literal)[size])
{
    return std::string(literal, size - 1);
}

TEST(JsonSyntax, AFileInUtf16IsToldToBeSavedAsUtf8)
{
    struct Case {
        const char* what;
        std::string text;
        const char* why;
    };
    const std::vector<Case> cases = {
        {"little-endian with its mark", bytes("\xFF\xFE{\0}\0"), "byte-order mark FF FE"},
        {"big-endian with its mark", bytes("\xFE\xFF\0{\0}"), "byte-order mark FE FF"},
        {"little-endian without a mark", bytes("{\0\"\0a\0\"\0:\0 \0\"\0\xE9\0\"\0}\0"), "every other byte is 0"},
        {"big-endian without a mark", bytes("\0/\0/\0 \0x\0\n\0{\0}"), "every other byte is 0"},
    };
    for (const Case& c : cases) {
        const auto error = findJsonSyntaxError(c.text);
        ASSERT_TRUE(error.has_value()) << c.what;
        EXPECT_FALSE(error->positioned) << c.what;
        EXPECT_NE(error->why.find(c.why), std::string::npos) << c.what << ": " << error->why;
        EXPECT_NE(error->why.find("save it as UTF-8"), std::string::npos) << c.what << ": " << error->why;
    }
    // A NUL byte in a UTF-8 file is a fault at its place, not UTF-16.
    const auto nul = findJsonSyntaxError(bytes("{\"a\": \0\0}"));
    ASSERT_TRUE(nul.has_value());
    EXPECT_TRUE(nul->positioned);
}

TEST(JsonSyntax, AcceptsWhatTheReaderAccepts)
{
    for (const std::string& text : {std::string("{}"), std::string("\xEF\xBB\xBF{\"a\": \"b\"}"),
                                   std::string("// x\n{\"a\": /* y */ \"b\"} // z"), std::string("[1]"), std::string("null"),
                                   std::string("{} // a\0 b", 10), std::string("{} /*\0*/", 8)}) {
        EXPECT_FALSE(findJsonSyntaxError(text).has_value()) << text;
    }
}

} // namespace
