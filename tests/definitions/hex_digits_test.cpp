// Hexadecimal digits read and written by the notations and listings.
#include "definitions/hex_digits.h"

#include <gtest/gtest.h>

namespace {

TEST(HexDigits, ValuesOfBothCasesAndNothingElse)
{
    const std::pair<char, int> rows[] = {{'0', 0}, {'9', 9}, {'a', 10}, {'F', 15}, {'g', -1}, {'G', -1},
                                         {'/', -1}, {':', -1}, {'@', -1}, {'`', -1}, {'\0', -1}};
    for (const auto& [c, value] : rows) {
        EXPECT_EQ(hexDigitValue(c), value) << c;
        EXPECT_EQ(isHexDigit(c), value >= 0) << c;
    }
}

TEST(HexDigits, TextPadsToTheMinimumAndNeverCutsDigits)
{
    EXPECT_EQ(hexText(0, 1), "0");
    EXPECT_EQ(hexText(0, 0), "0");
    EXPECT_EQ(hexText(0xA, 4), "000A");
    EXPECT_EQ(hexText(0x1F600, 4), "1F600");
    EXPECT_EQ(hexText(0xFFFFFFFF, 2), "FFFFFFFF");
}

} // namespace
