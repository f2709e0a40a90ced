// The model file as a new document receives it: read in the platform's text
// mode (on Windows CR LF reads as LF, elsewhere bytes stay as they are), and
// inserted up to its first zero byte.
#include "ui/user_definitions_model.h"

#include "support/test_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

#ifdef _WIN32
constexpr bool textModeJoinsLineEnds = true;
#else
constexpr bool textModeJoinsLineEnds = false;
#endif

TEST(UserDefinitionsModel, LiesInThePluginsFolder)
{
    const std::u16string home = u"C:\\Program Files\\Notepad++\\plugins";
    EXPECT_EQ(modelFilePath(home), home + u"\\Glyphon\\userdefinitions-model.jsonc");
    EXPECT_EQ(modelFilePath(home).size() - home.size(), 36u);
}

struct ModelCase {
    const char* name;
    std::string bytes;
    std::string read;     // what the document would receive, before the zero byte cut
    std::size_t inserted; // bytes inserted
};

TEST(UserDefinitionsModel, IsReadInTextModeAndCutAtItsFirstZeroByte)
{
    const ModelCase cases[] = {
        {"plain", "{\n  // \xC3\xA9\n}\n", "{\n  // \xC3\xA9\n}\n", 12},
        {"empty", "", "", 0},
        {"zero byte", std::string("{}\0// after\n", 12), std::string("{}\0// after\n", 12), 2},
        {"zero byte first", std::string("\0{}", 3), std::string("\0{}", 3), 0},
        {"CR LF", "{\r\n}\r\n", textModeJoinsLineEnds ? "{\n}\n" : "{\r\n}\r\n", textModeJoinsLineEnds ? 4u : 6u},
        {"lone CR", "{\r}", "{\r}", 3},
    };
    for (const ModelCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder(u"glyphon-model \u00C5\u4E2D");
        folder.write(u"model.jsonc", c.bytes);
        const std::string read = readModelFile(folder.hostPath(u"model.jsonc"));
        EXPECT_EQ(read, c.read);
        EXPECT_EQ(modelTextLength(read), c.inserted);
    }
}

TEST(UserDefinitionsModel, AFileThatCannotBeOpenedReadsAsNothing)
{
    TestFolder folder;
    folder.makeFolder(u"a folder.jsonc");
    EXPECT_EQ(readModelFile(folder.hostPath(u"missing.jsonc")), "");
    EXPECT_EQ(readModelFile(folder.hostPath(u"a folder.jsonc")), "");
    EXPECT_EQ(readModelFile(u""), "");
    // Not the file named by the text before U+0000.
    folder.write(u"model", "{}");
    EXPECT_EQ(readModelFile(folder.hostPath(u"model") + std::u16string(1, u'\0') + u".jsonc"), "");
}

} // namespace
