// A file is read whole in one call sized by the file; the text must be the
// same whatever the size said, too small (the file grew, or the size was
// unknown) or too large (text mode reads CR LF as LF).
#include "settings/whole_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

TEST(ReadWholeText, ReadsEverythingWhateverTheExpectedSize)
{
    std::string content;
    for (int i = 0; content.size() < 10000; ++i) content += "\"k" + std::to_string(i) + "\": \"v\",\n";
    const std::size_t sizes[] = {0, 1, 4095, 4096, 4097, content.size() - 1, content.size(), content.size() + 1,
                                 2 * content.size()};
    for (const std::size_t expected : sizes) {
        std::istringstream stream(content);
        EXPECT_EQ(readWholeText(stream, expected), content) << "expected size " << expected;
    }
}

TEST(ReadWholeText, AnEmptyStreamGivesAnEmptyText)
{
    for (const std::size_t expected : {std::size_t{0}, std::size_t{10}}) {
        std::istringstream stream("");
        EXPECT_EQ(readWholeText(stream, expected), "") << "expected size " << expected;
    }
}

} // namespace
