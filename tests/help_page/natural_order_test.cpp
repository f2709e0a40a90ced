// The order of the help page's sequences: as a person reads them.
#include "natural_order.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SequenceOrder, NumbersByValueLettersWithoutRegardToCaseFirst)
{
    const std::pair<const char*, const char*> before[] = {
        {"( 2 )", "( 1 9 )"},   // a run of digit keys is one number
        {"( 9 )", "( 1 0 )"},
        {"1 / 2", "1 / 1 0"},
        {"2", "1 0"},
        {"0 7", "0 0 7"},       // the same number: fewer leading zeros first
        {"a e", "A E"},         // the same letters: the small one first
        {"A E", "b"},           // and letters before their case matters
        {"a", "a e"},           // a name before its extensions
        {"1", "a"},             // numbers before other keys
        {"- >", "- [Right]"},   // other keys byte by byte
        {"[Down] 2", "[Up] 2"},
    };
    for (const auto& [earlier, later] : before) {
        EXPECT_TRUE(sequenceBefore(earlier, later)) << earlier << " before " << later;
        EXPECT_FALSE(sequenceBefore(later, earlier)) << later << " not before " << earlier;
    }
    EXPECT_FALSE(sequenceBefore("( 1 9 )", "( 1 9 )"));
}

} // namespace
