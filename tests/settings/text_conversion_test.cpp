// One table for both builds: natively the portable converter, under Wine the
// system's WideCharToMultiByte / MultiByteToWideChar.
#include "settings/text_conversion.h"
#include "support/hex_units.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string hexBytes(const std::string& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        if (!out.empty()) out += ' ';
        out += digits[value >> 4];
        out += digits[value & 0xF];
    }
    return out;
}

struct ToUtf8Case {
    const char* name;
    std::u16string text;
    std::string utf8;
};

void PrintTo(const ToUtf8Case& c, std::ostream* os) { *os << c.name; }

class ToUtf8 : public testing::TestWithParam<ToUtf8Case> {};

TEST_P(ToUtf8, WritesShortestFormsAndReplacesLoneSurrogates)
{
    EXPECT_EQ(hexBytes(toUtf8(GetParam().text)), hexBytes(GetParam().utf8));
}

const ToUtf8Case toUtf8Cases[] = {
    {"empty", u"", ""},
    {"ascii", u"C:\\Users\\a.json", "C:\\Users\\a.json"},
    {"nul_inside", std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
    {"two_bytes", u"\u00E9\u07FF", "\xC3\xA9\xDF\xBF"},
    {"three_bytes", u"\u0800\u20AC\uFFFF", "\xE0\xA0\x80\xE2\x82\xAC\xEF\xBF\xBF"},
    {"surrogate_pair", u"\xD83D\xDE00", "\xF0\x9F\x98\x80"},
    {"highest_code_point", u"\xDBFF\xDFFF", "\xF4\x8F\xBF\xBF"},
    {"lone_high_at_end", u"a\xD83D", "a\xEF\xBF\xBD"},
    {"lone_high_before_text", u"\xD83Dz", "\xEF\xBF\xBDz"},
    {"lone_low", u"\xDE00", "\xEF\xBF\xBD"},
    {"low_before_high", u"\xDE00\xD83D", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"two_highs_then_low", u"\xD83D\xD83D\xDE00", "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
};

INSTANTIATE_TEST_SUITE_P(Table, ToUtf8, testing::ValuesIn(toUtf8Cases),
                         [](const auto& info) { return std::string(info.param.name); });

struct FromUtf8Case {
    const char* name;
    std::string utf8;
    std::u16string text;
};

void PrintTo(const FromUtf8Case& c, std::ostream* os) { *os << c.name; }

class FromUtf8 : public testing::TestWithParam<FromUtf8Case> {};

TEST_P(FromUtf8, DecodesAndReplacesIllFormedBytes)
{
    EXPECT_EQ(hexUnits(fromUtf8(GetParam().utf8)), hexUnits(GetParam().text));
}

const FromUtf8Case fromUtf8Cases[] = {
    {"empty", "", u""},
    {"ascii", "Glyphon", u"Glyphon"},
    {"nul_inside", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    {"two_and_three_bytes", "\xC3\xA9\xE2\x82\xAC", u"\u00E9\u20AC"},
    {"astral_becomes_pair", "\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
    {"stray_continuation_byte", "a\x80z", u"a\uFFFDz"},
    {"byte_ff", "\xFF", u"\uFFFD"},
};

INSTANTIATE_TEST_SUITE_P(Table, FromUtf8, testing::ValuesIn(fromUtf8Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextConversion, AstralTextSurvivesTheRoundTrip)
{
    const std::u16string path = u"D:\\\xD835\xDC65-\u00E9\\defs.jsonc";
    EXPECT_EQ(fromUtf8(toUtf8(path)), path);
}

} // namespace
