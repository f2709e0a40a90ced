#include "definitions/utf8.h"

#include <gtest/gtest.h>

namespace {

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::u32string codePoints;
};

std::u16string toUtf16(const std::u32string& codePoints)
{
    std::u16string text;
    for (const char32_t codePoint : codePoints) {
        appendUtf16(text, codePoint);
    }
    return text;
}

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class Utf8Decoding : public testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Decoding, GivesOneReplacementPerByteThatBeginsNoWellFormedSequence)
{
    const DecodeCase& c = GetParam();
    EXPECT_EQ(utf8ToCodePoints(c.bytes), c.codePoints);
    EXPECT_EQ(utf8ToUtf16(c.bytes), toUtf16(c.codePoints));
}

const DecodeCase decodeCases[] = {
    {"empty", "", U""},
    {"ascii", "a'b", U"a'b"},
    {"nul_is_a_character", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
    {"combining_sequence", "\x65\xCC\x81", U"\x65\x301"},
    {"astral", "\xF0\x9D\x91\xA5", U"\U0001D465"},
    {"emoji", "\xF0\x9F\x98\x80", U"\U0001F600"},
    {"highest_code_point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
    {"above_highest_code_point", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"three_bytes_cut_short_at_end", "\xE2\x82", U"\uFFFD\uFFFD"},
    {"overlong_c0", "\xC0\xAF", U"\uFFFD\uFFFD"},
    {"overlong_c1", "\xC1\xBF", U"\uFFFD\uFFFD"},
    {"overlong_e0", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
    {"overlong_f0", "\xF0\x8F\xBF\xBF", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"encoded_surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
    {"last_before_surrogates", "\xED\x9F\xBF", U"\uD7FF"},
    {"stray_continuation", "a\x80" "b", U"a\uFFFD" "b"},
    {"lead_bytes_f5_to_ff", "\xF5\xF8\xFE\xFF", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"lead_followed_by_ascii", "\xC3" "a", U"\uFFFD" "a"},
    {"four_bytes_cut_short_in_middle", "\xF0\x9F\x98" "x", U"\uFFFD\uFFFD\uFFFD" "x"},
    {"two_byte_boundaries", "\xC2\x80\xDF\xBF", U"\u0080\u07FF"},
    {"three_byte_boundaries", "\xE0\xA0\x80\xEF\xBF\xBF", U"\u0800\uFFFF"},
    {"four_byte_lowest", "\xF0\x90\x80\x80", U"\U00010000"},
};

INSTANTIATE_TEST_SUITE_P(Table, Utf8Decoding, testing::ValuesIn(decodeCases),
                         [](const testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

TEST(Utf8Decoding, NeverReadsPastTheGivenLength)
{
    // The lead byte's continuation lies beyond the length it is given.
    const char bytes[] = "\xC3\xA9";
    EXPECT_EQ(utf8ToCodePoints(bytes, 1), U"\uFFFD");
    EXPECT_EQ(utf8ToUtf16(bytes, 1), u"\uFFFD");
}

TEST(Utf8Decoding, SurrogatePairUnitsForAstralCharacters)
{
    EXPECT_EQ(utf8ToUtf16("\xF0\x9F\x98\x80"), (std::u16string{0xD83D, 0xDE00}));
}

} // namespace
