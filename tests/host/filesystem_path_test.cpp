// The plug-in's UTF-16 paths in Windows form reach the file system unchanged
// in meaning: characters outside ASCII and outside the Basic Multilingual
// Plane keep their identity, and "\" separates the parts in both builds.
#include "host/filesystem_path.h"
#include "support/test_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

TEST(FilesystemPath, FindsAFileByItsWindowsFormPath)
{
    TestFolder folder(u"glyphon \u00C5\u00E9 \u4E2D\u6587 \xD835\xDC65");
    folder.write(u"sub\\d\u00E9fs.jsonc", "{}");
    const std::u16string path = folder.hostPath(u"sub\\d\u00E9fs.jsonc");
    std::ifstream stream(toFilesystemPath(path));
    std::string content;
    ASSERT_TRUE(std::getline(stream, content));
    EXPECT_EQ(content, "{}");
    EXPECT_EQ(toFilesystemPath(path).filename(), toFilesystemPath(u"d\u00E9fs.jsonc"));
}

TEST(FilesystemPath, ComesBackAsTheSameUnits)
{
    const std::u16string path = u"C:\\Users\\\u00C5sa\\\xD835\xDC65.jsonc";
    std::u16string back = fromFilesystemPath(toFilesystemPath(path));
    for (char16_t& unit : back) {
        if (unit == u'/') unit = u'\\';
    }
    EXPECT_EQ(back, path);
}

TEST(FilesystemPath, TakesASurrogateOutsideAPairWithoutFailing)
{
    EXPECT_NO_THROW(toFilesystemPath(std::u16string(u"a\xD800" u"b")));
    EXPECT_NO_THROW(toFilesystemPath(std::u16string(u"\xDC00")));
    EXPECT_TRUE(toFilesystemPath(u"").empty());
}

} // namespace
