// The substitute host answers the host messages the way the plug-in relies
// on. Messages go through the platform (natively the simulated windows, under
// Wine a real window and SendMessageW), as the plug-in sends them.
#include "host/filesystem_path.h"
#include "host/host_context.h"
#include "host/host_messages.h"
#include "host/host_paths.h"
#include "host/menu_table.h"
#include "host/send_message.h"
#include "platform/sim/host_double.h"
#include "support/host_window.h"
#include "support/test_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

class HostDoubleTest : public testing::Test {
protected:
    void TearDown() override
    {
        for (FuncItem& item : menuTable) {
            item.commandId = 0;
        }
        host = {};
    }

    std::intptr_t send(std::uint32_t message, std::uintptr_t wParam = 0, std::intptr_t lParam = 0)
    {
        return sendMessage(host.mainWindow, message, wParam, lParam);
    }
    std::intptr_t send(std::uint32_t message, std::uintptr_t wParam, const std::u16string& text)
    {
        return send(message, wParam, reinterpret_cast<std::intptr_t>(text.c_str()));
    }

    HostDouble double_;
    HostWindow window{double_};
};

TEST_F(HostDoubleTest, ReportsItsDirectoriesInTwoSteps)
{
    double_.pluginHomePath = u"C:\\Program Files\\Notepad++\\plugins";
    double_.pluginsConfigDirectory = u"C:\\Users\\\u00C5sa\\AppData\\Roaming\\Notepad++\\plugins\\config";
    EXPECT_EQ(pluginHomePath(), double_.pluginHomePath);
    EXPECT_EQ(pluginsConfigDirectory(), double_.pluginsConfigDirectory);
    // Each: the length with a null buffer, then the text with length + 1.
    ASSERT_EQ(double_.received.size(), 4u);
    EXPECT_EQ(double_.received[0].wParam, 0u);
    EXPECT_EQ(double_.received[0].lParam, 0);
    EXPECT_EQ(double_.received[1].wParam, double_.pluginHomePath.size() + 1);
    EXPECT_NE(double_.received[1].lParam, 0);
}

TEST_F(HostDoubleTest, AnEmptyDirectoryIsAskedOnce)
{
    EXPECT_EQ(pluginsConfigDirectory(), u"");
    EXPECT_EQ(double_.countOf(NPPM_GETPLUGINSCONFIGDIR), 1u);
}

TEST_F(HostDoubleTest, WritesNothingIntoABufferTooSmall)
{
    double_.pluginHomePath = u"C:\\plugins";
    std::u16string buffer(4, u'x');
    EXPECT_EQ(send(NPPM_GETPLUGINHOMEPATH, buffer.size(), reinterpret_cast<std::intptr_t>(buffer.data())), 0);
    EXPECT_EQ(buffer, u"xxxx");
}

TEST_F(HostDoubleTest, AMessageToNoWindowAnswersZero)
{
    double_.pluginHomePath = u"C:\\plugins";
    host.mainWindow = nullptr;
    EXPECT_EQ(pluginHomePath(), u"");
    EXPECT_TRUE(double_.received.empty());
}

TEST_F(HostDoubleTest, KeepsTheCheckMarksByCommandIdentifier)
{
    menuTable[menuEnabledItem].commandId = 22001;
    menuTable[menuUserDefinitionsFileItem].commandId = 22004;
    setMenuItemCheck(menuUserDefinitionsFileItem, true);
    EXPECT_TRUE(double_.isChecked(22004));
    EXPECT_FALSE(double_.isChecked(22001));
    setMenuItemCheck(menuUserDefinitionsFileItem, false);
    EXPECT_FALSE(double_.isChecked(22004));
    ASSERT_EQ(double_.countOf(NPPM_SETMENUITEMCHECK), 2u);
    EXPECT_EQ(double_.received.back().wParam, 22004u);
    EXPECT_EQ(double_.received.back().lParam, 0);
}

TEST_F(HostDoubleTest, NamesTheCurrentView)
{
    int view = 7;
    send(NPPM_GETCURRENTSCINTILLA, 0, reinterpret_cast<std::intptr_t>(&view));
    EXPECT_EQ(view, 0);
    double_.setCurrentView(HostDouble::secondView);
    send(NPPM_GETCURRENTSCINTILLA, 0, reinterpret_cast<std::intptr_t>(&view));
    EXPECT_NE(view, 0);
}

TEST_F(HostDoubleTest, StartsWithOneNewDocument)
{
    const auto current = static_cast<BufferId>(send(NPPM_GETCURRENTBUFFERID));
    ASSERT_NE(current, 0u);
    ASSERT_NE(double_.buffer(current), nullptr);
    EXPECT_EQ(double_.buffer(current)->path, u"new 1");
    EXPECT_TRUE(double_.buffer(current)->untitled);
}

TEST_F(HostDoubleTest, ReportsABuffersPathInTwoSteps)
{
    const std::u16string opened = u"C:\\defs\\\u00FCser.jsonc";
    const BufferId id = double_.openFile(opened, HostDouble::mainView);
    const std::intptr_t length = send(NPPM_GETFULLPATHFROMBUFFERID, id, 0);
    ASSERT_EQ(length, static_cast<std::intptr_t>(opened.size()));
    std::u16string path(static_cast<std::size_t>(length), u'\0');
    EXPECT_EQ(send(NPPM_GETFULLPATHFROMBUFFERID, id, reinterpret_cast<std::intptr_t>(path.data())), length);
    EXPECT_EQ(path, opened);
    EXPECT_EQ(send(NPPM_GETFULLPATHFROMBUFFERID, 12345, 0), -1);
}

TEST_F(HostDoubleTest, KnowsWhetherABufferIsStillOpenInAView)
{
    const BufferId id = double_.openFile(u"C:\\a.jsonc", HostDouble::mainView);
    double_.openFile(u"C:\\a.jsonc", HostDouble::secondView);
    EXPECT_EQ(send(NPPM_GETPOSFROMBUFFERID, id, 0), 1); // main view, after "new 1"
    double_.closeBuffer(id, HostDouble::mainView);
    EXPECT_EQ(send(NPPM_GETPOSFROMBUFFERID, id, 0), std::intptr_t{1} << 30); // second view, first
    double_.closeBuffer(id, HostDouble::secondView);
    EXPECT_EQ(send(NPPM_GETPOSFROMBUFFERID, id, 0), bufferNotOpen);
    EXPECT_EQ(double_.buffer(id), nullptr);
}

TEST_F(HostDoubleTest, OpensAFileThatExistsAndMakesItCurrent)
{
    TestFolder folder(u"glyphon-host \u00E9\u4E2D");
    folder.write(u"model.jsonc", "{}");
    const std::u16string path = folder.hostPath(u"model.jsonc");
    EXPECT_NE(send(NPPM_DOOPEN, 0, path), 0);
    const auto current = static_cast<BufferId>(send(NPPM_GETCURRENTBUFFERID));
    ASSERT_NE(double_.buffer(current), nullptr);
    EXPECT_EQ(double_.buffer(current)->path, path);
    EXPECT_EQ(send(NPPM_DOOPEN, 0, folder.hostPath(u"missing.jsonc")), 0);
    EXPECT_EQ(send(NPPM_DOOPEN, 0, folder.hostPath()), 0); // a folder is no file
    EXPECT_EQ(static_cast<BufferId>(send(NPPM_GETCURRENTBUFFERID)), current);
}

TEST_F(HostDoubleTest, SwitchesToAnOpenFileOnly)
{
    const BufferId first = double_.openFile(u"C:\\a.txt", HostDouble::mainView);
    const BufferId second = double_.openFile(u"C:\\b.txt", HostDouble::secondView);
    EXPECT_EQ(static_cast<BufferId>(send(NPPM_GETCURRENTBUFFERID)), second);
    EXPECT_NE(send(NPPM_SWITCHTOFILE, 0, std::u16string(u"C:\\a.txt")), 0);
    EXPECT_EQ(static_cast<BufferId>(send(NPPM_GETCURRENTBUFFERID)), first);
    EXPECT_EQ(double_.currentView(), HostDouble::mainView);
    EXPECT_EQ(send(NPPM_SWITCHTOFILE, 0, std::u16string(u"C:\\c.txt")), 0);
}

TEST_F(HostDoubleTest, RunsItsOwnNewAndReadOnlyCommands)
{
    EXPECT_NE(send(NPPM_MENUCOMMAND, 0, IDM_FILE_NEW), 0);
    const auto made = static_cast<BufferId>(send(NPPM_GETCURRENTBUFFERID));
    ASSERT_NE(double_.buffer(made), nullptr);
    EXPECT_EQ(double_.buffer(made)->path, u"new 2");
    send(NPPM_MENUCOMMAND, 0, IDM_EDIT_SETREADONLY);
    EXPECT_TRUE(double_.buffer(made)->readOnly);
    send(NPPM_MENUCOMMAND, 0, IDM_EDIT_SETREADONLY);
    EXPECT_FALSE(double_.buffer(made)->readOnly);
    EXPECT_EQ(double_.menuCommands, (std::vector<int>{IDM_FILE_NEW, IDM_EDIT_SETREADONLY, IDM_EDIT_SETREADONLY}));
}

TEST_F(HostDoubleTest, SetsLanguageAndEncodingOfANewDocument)
{
    send(NPPM_MENUCOMMAND, 0, IDM_FILE_NEW);
    const auto made = static_cast<BufferId>(send(NPPM_GETCURRENTBUFFERID));
    EXPECT_NE(send(NPPM_SETBUFFERLANGTYPE, made, L_JSON5), 0);
    EXPECT_NE(send(NPPM_SETBUFFERENCODING, made, uniUTF8), 0);
    EXPECT_EQ(double_.buffer(made)->languageType, L_JSON5);
    EXPECT_EQ(double_.buffer(made)->encoding, uniUTF8);

    const BufferId saved = double_.openFile(u"C:\\on-disk.jsonc", HostDouble::mainView);
    EXPECT_EQ(send(NPPM_SETBUFFERENCODING, saved, uniUTF8), 0);
    double_.refuseEncoding = true;
    EXPECT_EQ(send(NPPM_SETBUFFERENCODING, made, uniUTF8), 0);
}

TEST_F(HostDoubleTest, SavesADocumentUnderANameWithTheByteOrderMarkOfItsEncoding)
{
    TestFolder folder;
    const BufferId plain = double_.currentBufferId();
    double_.buffer(plain)->text = "plain";
    send(NPPM_MENUCOMMAND, 0, IDM_FILE_NEW);
    const auto made = static_cast<BufferId>(send(NPPM_GETCURRENTBUFFERID));
    send(NPPM_SETBUFFERENCODING, made, uniUTF8);
    double_.buffer(made)->text = "{}\n";

    ASSERT_TRUE(double_.saveAs(made, folder.hostPath(u"with mark.jsonc")));
    ASSERT_TRUE(double_.saveAs(plain, folder.hostPath(u"plain.txt")));
    EXPECT_FALSE(double_.saveAs(made, folder.hostPath(u"no such folder\\x.jsonc")));

    const auto bytesOf = [&](std::u16string_view name) {
        std::ifstream file(folder.path() / toFilesystemPath(std::u16string(name)), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    };
    EXPECT_EQ(bytesOf(u"with mark.jsonc"), "\xEF\xBB\xBF{}\n");
    EXPECT_EQ(bytesOf(u"plain.txt"), "plain");
    EXPECT_EQ(double_.buffer(made)->path, folder.hostPath(u"with mark.jsonc"));
    EXPECT_FALSE(double_.buffer(made)->untitled);
    // Once saved it is no new document: its encoding is the file's.
    EXPECT_EQ(send(NPPM_SETBUFFERENCODING, made, uniUTF8), 0);
}

TEST_F(HostDoubleTest, CanAnswerNothingOrNameAnyView)
{
    int view = 5;
    double_.reportedView = -1;
    send(NPPM_GETCURRENTSCINTILLA, 0, reinterpret_cast<std::intptr_t>(&view));
    EXPECT_EQ(view, -1);

    double_.answerZero = true;
    view = 5;
    EXPECT_EQ(send(NPPM_GETCURRENTSCINTILLA, 0, reinterpret_cast<std::intptr_t>(&view)), 0);
    EXPECT_EQ(view, 5);
    EXPECT_EQ(send(NPPM_MENUCOMMAND, 0, IDM_FILE_NEW), 0);
    EXPECT_EQ(double_.viewBuffers(HostDouble::mainView).size(), 1u);
    EXPECT_EQ(double_.countOf(NPPM_MENUCOMMAND), 1u);
}

} // namespace
