// The real Glyphon.dll's "Help/About..." in the test host: the real dialog
// read back by the scripted user, with the library's own version and link
// time, its links opening the help page through the shell (a stand-in
// handler registered in the prefix, no browser) and the documents in the host.
#include <windows.h>

#include <gtest/gtest.h>

#include "glyphon_in_host.h"
#include "glyphon_version.h"
#include "host/host_messages.h"
#include "support/scripted_user_scope.h"
#include "support/shell_open_record.h"
#include "ui/about_dialog.h"
#include "ui/about_text.h"

namespace {

class GlyphonAbout : public GlyphonInHost {
protected:
    void SetUp() override
    {
        GlyphonInHost::SetUp();
        // The shipped documents, until the package carries them: fixtures.
        for (const char16_t* name : {u"CHANGELOG.md", u"LICENSE.txt", u"README.md", u"help.htm"}) {
            testHost.folder().write(u"plugins\\Glyphon\\" + std::u16string(name), "fixture\n");
        }
        start();
    }

    void TearDown() override { EXPECT_TRUE(scriptedUser.surprises.empty()) << scriptedUser.surprises.front(); }

    std::u16string document(const char16_t* name) const { return testHost.pluginHomePath() + u"\\Glyphon\\" + name; }

    ScriptedUserScope user;
};

TEST_F(GlyphonAbout, ShowsTheLibrarysVersionAndLinkTimeAndHelpAsksTheShellForTheHelpPage)
{
    const PluginFileCheck dll = checkPluginFile(testHost.folder().path() / L"plugins" / L"Glyphon" / L"Glyphon.dll");
    const ShellOpenRecord shell;
    scriptedUser.aboutDialogs.answer(AboutDialogReply::help);
    testHost.runMenuCommand(menuHelpAboutItem);

    ASSERT_EQ(scriptedUser.aboutDialogs.shown.size(), 1u) << "the dialog was seen";
    const AboutDialogRequest& shown = scriptedUser.aboutDialogs.shown[0];
    EXPECT_EQ(shown.owner, testHost.mainWindow());
    const std::u16string expected = versionSentence({GLYPHON_VERSION_MAJOR, GLYPHON_VERSION_MINOR,
                                                     GLYPHON_VERSION_PATCH, GLYPHON_VERSION_REVISION}) +
                                    buildTimeSentence(dll.timeDateStamp);
    EXPECT_EQ(describeForTest(shown.text), describeForTest(expected));
    EXPECT_EQ(describeForTest(shown.helpNote), "Open user documentation.");
    EXPECT_EQ(describeForTest(shown.moreNote), "Show change log, license and other information.");

    const std::vector<std::u16string> opened = shell.opened(1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(describeForTest(opened[0]), describeForTest(document(u"help.htm")));
    EXPECT_EQ(testHost.answers.countOf(NPPM_DOOPEN), 0u);
}

TEST_F(GlyphonAbout, MoreAboutGlyphonOpensTheThreeDocumentsReadOnlyWithTheChangeLogCurrent)
{
    const BufferId own = testHost.answers.currentBufferId();
    scriptedUser.aboutDialogs.answer(AboutDialogReply::moreAboutGlyphon);
    testHost.runMenuCommand(menuHelpAboutItem);
    ASSERT_EQ(scriptedUser.aboutDialogs.shown.size(), 1u);

    EXPECT_EQ(testHost.answers.countOf(NPPM_DOOPEN), 3u);
    // Each document: asked whether it is open (not yet), then opened.
    const std::vector<std::pair<UINT, std::u16string>> expected = {
        {NPPM_SWITCHTOFILE, document(u"CHANGELOG.md")}, {NPPM_DOOPEN, document(u"CHANGELOG.md")},
        {NPPM_SWITCHTOFILE, document(u"LICENSE.txt")},  {NPPM_DOOPEN, document(u"LICENSE.txt")},
        {NPPM_SWITCHTOFILE, document(u"README.md")},    {NPPM_DOOPEN, document(u"README.md")},
        {NPPM_SWITCHTOFILE, document(u"CHANGELOG.md")},
    };
    EXPECT_EQ(testHost.pathMessages.size(), expected.size());
    for (std::size_t i = 0; i < expected.size() && i < testHost.pathMessages.size(); ++i) {
        EXPECT_EQ(testHost.pathMessages[i].first, expected[i].first) << i;
        EXPECT_EQ(describeForTest(testHost.pathMessages[i].second), describeForTest(expected[i].second)) << i;
    }
    EXPECT_EQ(testHost.answers.menuCommands, std::vector<int>(3, IDM_EDIT_SETREADONLY));
    for (const char16_t* name : {u"CHANGELOG.md", u"LICENSE.txt", u"README.md"}) {
        const HostDouble::Buffer* open = testHost.answers.bufferWithPath(document(name));
        ASSERT_NE(open, nullptr) << describeForTest(name);
        EXPECT_TRUE(open->readOnly) << describeForTest(name);
    }
    EXPECT_EQ(testHost.answers.buffer(testHost.answers.currentBufferId())->path, document(u"CHANGELOG.md"));
    EXPECT_FALSE(testHost.answers.buffer(own)->readOnly) << "the user's own document";
}

} // namespace
