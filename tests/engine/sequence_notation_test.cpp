// The sequence notation: what each written sequence means, every way of
// writing one wrongly, and how a sequence is written back for a person.
#include "engine/sequence_notation.h"

#include "definitions/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct NotationCase {
    const char* name;
    std::string text;
    std::vector<std::u16string> tokens;
};

void PrintTo(const NotationCase& c, std::ostream* os) { *os << c.name; }

class SequenceNotation : public testing::TestWithParam<NotationCase> {};

TEST_P(SequenceNotation, GivesTheTokens)
{
    const ParsedSequence parsed = parseSequence(GetParam().text);
    ASSERT_TRUE(parsed.ok) << parsed.error.message;
    EXPECT_EQ(parsed.tokens, GetParam().tokens);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SequenceNotation,
    testing::Values(
        NotationCase{"empty_line_is_no_tokens", "", {}},
        NotationCase{"one_letter", "e", {u"e"}},
        NotationCase{"tokens_split_on_single_spaces", "e '", {u"e", u"'"}},
        NotationCase{"character_reference", "& # 2 3 3 ;", {u"&", u"#", u"2", u"3", u"3", u";"}},
        NotationCase{"escaped_space_inside_key_name", "[Caps\\sLock] a", {u"[Caps Lock]", u"a"}},
        NotationCase{"bracketed_name_as_it_is", "[Up] 2", {u"[Up]", u"2"}},
        NotationCase{"control_escapes", "\\r \\t \\e \\b", {u"\r", u"\t", u"\x1B", u"\b"}},
        NotationCase{"escaped_backslash", "\\\\", {u"\\"}},
        NotationCase{"several_characters_in_one_token", "^x", {u"^x"}},
        NotationCase{"escapes_inside_a_longer_token", "a\\sb\\\\c", {u"a b\\c"}},
        NotationCase{"code_point_escape", "\\u{E9}", {u"\u00E9"}},
        NotationCase{"code_point_escape_lower_case_and_zeros", "\\u{0000e9}", {u"\u00E9"}},
        NotationCase{"astral_escape_is_a_surrogate_pair", "\\u{1F600}", {u"\xD83D\xDE00"}},
        NotationCase{"last_code_point", "\\u{10FFFF}", {u"\xDBFF\xDFFF"}},
        NotationCase{"nul_is_a_code_point", "\\u{0}", {std::u16string(1, u'\0')}},
        NotationCase{"literal_utf8", "\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", {u"\u00E9", u"\u20AC", u"\xD83D\xDE00"}},
        NotationCase{"literal_tab_is_literal", "a\tb", {u"a\tb"}},
        NotationCase{"lone_bracket_is_a_character", "[ ]", {u"[", u"]"}}),
    [](const testing::TestParamInfo<NotationCase>& info) { return std::string(info.param.name); });

struct NotationErrorCase {
    const char* name;
    std::string text;
    std::size_t column;
    const char* message; // part of the message
};

void PrintTo(const NotationErrorCase& c, std::ostream* os) { *os << c.name; }

class SequenceNotationError : public testing::TestWithParam<NotationErrorCase> {};

TEST_P(SequenceNotationError, IsRefusedWithItsPlace)
{
    const NotationErrorCase& c = GetParam();
    const ParsedSequence parsed = parseSequence(c.text);
    ASSERT_FALSE(parsed.ok);
    EXPECT_EQ(parsed.error.column, c.column);
    EXPECT_NE(parsed.error.message.find(c.message), std::string::npos) << parsed.error.message;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SequenceNotationError,
    testing::Values(
        NotationErrorCase{"leading_space", " e", 1, "before the first token"},
        NotationErrorCase{"only_a_space", " ", 1, "before the first token"},
        NotationErrorCase{"trailing_space_after_token", "e ' ", 4, "after the last token"},
        NotationErrorCase{"doubled_space", "e  '", 3, "two spaces"},
        NotationErrorCase{"unknown_escape", "a\\q", 2, "unknown escape \\q"},
        NotationErrorCase{"unknown_escape_of_a_non_ascii_character", "\\\xC3\xA9", 1, "unknown escape \\\xC3\xA9"},
        NotationErrorCase{"upper_case_escape_is_unknown", "\\S", 1, "unknown escape \\S"},
        NotationErrorCase{"lone_backslash_at_the_end", "e \\", 3, "lone backslash"},
        NotationErrorCase{"lone_backslash_before_a_space", "\\ e", 1, "lone backslash"},
        NotationErrorCase{"beyond_the_last_code_point", "\\u{110000}", 1, "beyond U+10FFFF"},
        NotationErrorCase{"far_beyond_without_wrapping", "\\u{100000000E9}", 1, "beyond U+10FFFF"},
        NotationErrorCase{"high_surrogate", "\\u{D800}", 1, "surrogate"},
        NotationErrorCase{"low_surrogate", "a \\u{DFFF}", 3, "surrogate"},
        NotationErrorCase{"code_point_without_braces", "\\uE9", 1, "{HEX}"},
        NotationErrorCase{"code_point_without_digits", "\\u{}", 1, "{HEX}"},
        NotationErrorCase{"code_point_not_closed", "\\u{E9", 1, "{HEX}"},
        NotationErrorCase{"code_point_with_a_non_digit", "\\u{E9G}", 1, "{HEX}"},
        NotationErrorCase{"bare_u_at_the_end", "\\u", 1, "{HEX}"},
        NotationErrorCase{"stray_continuation_byte", "a \x80", 3, "invalid UTF-8"},
        NotationErrorCase{"cut_sequence", "\xC3\xA9 \xE2\x82", 3, "invalid UTF-8"},
        NotationErrorCase{"overlong_form", "\xC0\xAF", 1, "invalid UTF-8"},
        NotationErrorCase{"encoded_surrogate", "\xED\xA0\x80", 1, "invalid UTF-8"},
        NotationErrorCase{"beyond_unicode_bytes", "\xF4\x90\x80\x80", 1, "invalid UTF-8"}),
    [](const testing::TestParamInfo<NotationErrorCase>& info) { return std::string(info.param.name); });

TEST(SequenceNotationError, InvalidUtf8IsFoundBeforeAnyOtherFault)
{
    const ParsedSequence parsed = parseSequence(" \\q \xFF");
    ASSERT_FALSE(parsed.ok);
    EXPECT_NE(parsed.error.message.find("invalid UTF-8"), std::string::npos);
    EXPECT_EQ(parsed.error.column, 5u);
}

TEST(KeyNames, AreBracketedTokensOfAtLeastOneCharacter)
{
    EXPECT_TRUE(isBracketedKeyName(u"[Up]"));
    EXPECT_TRUE(isBracketedKeyName(u"[Caps Lock]"));
    EXPECT_FALSE(isBracketedKeyName(u"["));
    EXPECT_FALSE(isBracketedKeyName(u"[]"));
    EXPECT_FALSE(isBracketedKeyName(u"a]"));
    EXPECT_FALSE(isBracketedKeyName(u"[a"));
}

TEST(KeyNames, AreFoundInNamesAsByteSpans)
{
    const auto spans = [](std::string_view name) {
        std::vector<std::pair<std::size_t, std::size_t>> found;
        for (const ByteSpan& span : keyNameSpans(name)) found.emplace_back(span.begin, span.end);
        return found;
    };
    using Spans = std::vector<std::pair<std::size_t, std::size_t>>;
    EXPECT_EQ(spans("[Up]2"), (Spans{{0, 4}}));
    EXPECT_EQ(spans("a[Caps Lock][F5]"), (Spans{{1, 12}, {12, 16}}));
    EXPECT_EQ(spans("[[Up]]"), (Spans{{1, 5}}));
    EXPECT_EQ(spans("[] [ ]"), (Spans{{3, 6}}));
    EXPECT_EQ(spans("[\xC3\xA9]"), (Spans{{0, 4}}));
    EXPECT_EQ(spans("[" + std::string(31, 'x') + "]"), (Spans{{0, 33}}));
    EXPECT_EQ(spans("[" + std::string(32, 'x') + "]"), Spans{});
    EXPECT_EQ(spans("[Up"), Spans{});
}

// A definition's name shown as a sequence the tool can type back.
TEST(SequenceNotationOfNames, SplitsCharactersAndKeepsKeyNames)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"e'", "e '"},
        {"[Up]2", "[Up] 2"},
        {"[Caps Lock]a", "[Caps\\sLock] a"},
        {"a\r", "a \\r"},
        {"\t\x1B\b\\", "\\t \\e \\b \\\\"},
        {"\x01", "\\u{1}"},
        {"\xC3\xA9\xF0\x9F\x98\x80", "\xC3\xA9 \xF0\x9F\x98\x80"},
        {"[", "["},
        {"[]", "[ ]"},
        {"[[Up]]", "[ [Up] ]"},
        {"", ""},
    };
    for (const auto& [name, notation] : cases) {
        EXPECT_EQ(sequenceNotation(name), notation) << name;
        if (name.empty()) continue;
        // What the notation gives back joins to the name again.
        const ParsedSequence parsed = parseSequence(notation);
        ASSERT_TRUE(parsed.ok) << notation;
        std::u16string joined;
        for (const auto& token : parsed.tokens) joined += token;
        EXPECT_EQ(joined, utf8ToUtf16(name)) << notation;
    }
}

// One token as the help page, the look-up dialog and the display at the caret
// show it, after the tokens before it.
TEST(TokensAsShown, EscapeWhatIsNotSeenAndNameEnter)
{
    const struct {
        const char* name;
        std::u16string before;
        std::u16string token;
        std::u16string shown;
    } rows[] = {
        {"enter", u"", u"\r", u"Enter"},
        {"enter_after_a_token", u"e '", u"\r", u"e ' Enter"},
        {"enter_inside_a_longer_token_is_escaped", u"", u"a\r", u"a\\r"},
        {"tab", u"", u"\t", u"\\t"},
        {"space", u"x", u" ", u"x \\s"},
        {"backslash", u"", u"\\", u"\\\\"},
        {"escape", u"", u"\x1B", u"\\e"},
        {"backspace", u"", u"\b", u"\\b"},
        {"other_c0_control", u"", u"\x01", u"\\u{1}"},
        {"delete", u"", u"\x7F", u"\\u{7F}"},
        {"c1_control", u"", u"\u0085", u"\\u{85}"},
        {"no_break_space_is_itself", u"", u"\u00A0", u"\u00A0"},
        {"bracketed_key_name_whole", u"", u"[Caps Lock]", u"[Caps\\sLock]"},
        {"emoji_as_one_token", u"a", u"\U0001F600", u"a \U0001F600"},
        {"emoji_with_its_modifier", u"", u"\U0001F44D\U0001F3FD", u"\U0001F44D\U0001F3FD"},
        {"lone_surrogate", u"", std::u16string{char16_t{0xD800}}, u"\uFFFD"},
        {"high_surrogate_at_the_end", u"", std::u16string{u'a', char16_t{0xD83D}}, u"a\uFFFD"},
        {"empty_token", u"", u"", u""},
    };
    for (const auto& row : rows) {
        std::u16string out = row.before;
        appendTokenAsShown(out, row.token);
        EXPECT_EQ(out, row.shown) << row.name;
    }
}

// The tool's writer and the one for people follow one rule, apart from Enter.
TEST(TokensAsShown, AgreeWithTheToolsNotation)
{
    const std::u16string tokens[] = {u"a\r", u"\t", u" ", u"\\", u"\x1B", u"\b", u"\x01", u"\u0085", u"\u00E9",
                                     u"[Caps Lock]", u"\U0001F3F3\uFE0F\u200D\U0001F308"};
    for (const std::u16string& token : tokens) {
        std::u16string shown;
        appendTokenAsShown(shown, token);
        std::string utf8;
        appendUtf8(utf8, token);
        std::string shownUtf8;
        appendUtf8(shownUtf8, shown);
        EXPECT_EQ(shownUtf8, tokenNotation(utf8));
    }
}

// What the Glyphon key would type: only what cannot be seen is escaped.
TEST(TypedTextAsShown, EscapesControlCharactersAlone)
{
    std::u16string out = u"x \u2192 ";
    appendTypedTextAsShown(out, u"a b\\\t\r\n\u0085\u00E9\U0001F600");
    EXPECT_TRUE(out == u"x \u2192 a b\\\\t\\r\\u{A}\\u{85}\u00E9\U0001F600");
}

} // namespace
