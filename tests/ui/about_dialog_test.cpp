// The About dialog, one table for both builds: natively the scripted user
// reads what the dialog shows and chooses; under Wine the real dialog from
// template 101 appears, is read back (text, command-link notes, owner) and
// its buttons and links are clicked, and the shell starts a stand-in handler.
#include "glyphon_version.h"
#include "host/host_context.h"
#include "host/host_messages.h"
#include "platform/sim/host_double.h"
#include "support/about_module.h"
#include "support/host_window.h"
#include "support/scripted_user_scope.h"
#include "support/shell_open_record.h"
#include "support/test_folder.h"
#include "ui/about_dialog.h"
#include "ui/about_text.h"

#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <vector>

namespace {

using Reply = AboutDialogReply;

// Which of the four shipped documents lie in the plug-in's folder.
enum Documents : unsigned {
    none = 0,
    changeLog = 1,
    license = 2,
    readMe = 4,
    helpPage = 8,
    all = 15,
};

struct AboutCase {
    const char* name;
    Reply reply;
    unsigned present;              // Documents
    bool licenseOpenAndReadOnly;   // the licence already open, read-only, before the dialog
    bool hostRefusesOpen;          // NPPM_DOOPEN answers 0
    bool helpOpened;               // the shell was asked to open help.htm
    const char* readOnly;          // documents open read-only afterwards: letters C, L, R
    const char* writable;          // documents open and writable afterwards
    const char16_t* current;       // file name of the current document afterwards ("new 1": the untouched one)
    std::size_t opens;             // NPPM_DOOPEN sent
    std::size_t toggles;           // IDM_EDIT_SETREADONLY sent
    std::size_t switches;          // NPPM_SWITCHTOFILE sent
};

void PrintTo(const AboutCase& c, std::ostream* os) { *os << c.name; }

const AboutCase aboutCases[] = {
    {"ok_closes", Reply::ok, all, false, false, false, "", "", u"new 1", 0, 0, 0},
    {"cancel_closes", Reply::cancel, all, false, false, false, "", "", u"new 1", 0, 0, 0},
    {"help_asks_the_shell_for_the_help_page", Reply::help, all, false, false, true, "", "", u"new 1", 0, 0, 0},
    // Each present document: is it open (NPPM_SWITCHTOFILE), open it, make it read-only
    // unless it was open; then the change log to the front.
    {"more_opens_all_three_read_only_change_log_in_front", Reply::moreAboutGlyphon, all, false, false, false, "CLR", "",
     u"CHANGELOG.md", 3, 3, 4},
    {"more_leaves_a_document_already_open_and_read_only_as_it_is", Reply::moreAboutGlyphon, all, true, false, false,
     "CLR", "", u"CHANGELOG.md", 3, 2, 4},
    {"more_with_none_present_opens_nothing", Reply::moreAboutGlyphon, none, false, false, false, "", "", u"new 1", 0, 0,
     1},
    {"more_without_change_log_opens_the_others", Reply::moreAboutGlyphon, license | readMe, false, false, false, "LR", "",
     u"README.md", 2, 2, 3},
    {"more_when_the_host_cannot_open_toggles_nothing", Reply::moreAboutGlyphon, all, false, true, false, "", "", u"new 1",
     3, 0, 4},
};

class AboutDialog : public testing::TestWithParam<AboutCase> {
protected:
    AboutDialog()
    {
        useTestModule();
        double_.pluginHomePath = folder.hostPath(u"plugins");
    }
    ~AboutDialog() override
    {
        aboutText.clear();
        host = {};
    }

    std::u16string document(char letter) const
    {
        const char16_t* name = letter == 'C' ? u"CHANGELOG.md" : letter == 'L' ? u"LICENSE.txt" : u"README.md";
        return double_.pluginHomePath + u"\\Glyphon\\" + name;
    }

    void writeDocuments(unsigned present)
    {
        const struct {
            unsigned flag;
            const char16_t* name;
        } files[] = {{changeLog, u"CHANGELOG.md"}, {license, u"LICENSE.txt"}, {readMe, u"README.md"},
                     {helpPage, u"help.htm"}};
        for (const auto& file : files) {
            if ((present & file.flag) != 0) {
                folder.write(std::u16string(u"plugins\\Glyphon\\") + file.name, "fixture\n");
            }
        }
    }

    std::u16string expectedText() const
    {
        return versionSentence({GLYPHON_VERSION_MAJOR, GLYPHON_VERSION_MINOR, GLYPHON_VERSION_PATCH,
                                GLYPHON_VERSION_REVISION}) +
               u"Build time: 2106 Feb 07 at 06:28:15 UTC.";
    }

    TestFolder folder{u"glyphon about \u00C5\u00E9 \u4E2D\u6587"};
    HostDouble double_;
    HostWindow window{double_};
    ScriptedUserScope user;
};

TEST_P(AboutDialog, ShowsItsTextAndNotesAndDoesWhatTheCommandSays)
{
    const AboutCase& c = GetParam();
    writeDocuments(c.present);
    const std::u16string untouched = u"new 1";
    if (c.licenseOpenAndReadOnly) {
        double_.openFile(document('L'), HostDouble::mainView);
        double_.receive(NPPM_MENUCOMMAND, 0, IDM_EDIT_SETREADONLY);
        double_.activate(double_.bufferWithPath(untouched)->id, HostDouble::mainView);
        double_.received.clear();
        double_.menuCommands.clear();
    }
    double_.refuseOpen = c.hostRefusesOpen;
    const ShellOpenRecord shell;
    scriptedUser.aboutDialogs.answer(c.reply);

    showAboutDialog();

    // The dialog was seen, with what it should show.
    ASSERT_EQ(scriptedUser.aboutDialogs.shown.size(), 1u);
    const AboutDialogRequest& shown = scriptedUser.aboutDialogs.shown.front();
    EXPECT_EQ(shown.owner, host.mainWindow);
    EXPECT_EQ(describeForTest(shown.text), describeForTest(expectedText()));
    EXPECT_TRUE(shown.helpNote == u"Open user documentation.") << describeForTest(shown.helpNote);
    EXPECT_TRUE(shown.moreNote == u"Show change log, license and other information.")
        << describeForTest(shown.moreNote);
    EXPECT_TRUE(scriptedUser.surprises.empty()) << scriptedUser.surprises.front();
    EXPECT_TRUE(scriptedUser.messageBoxes.shown.empty());

    // The host themes it like its own dialogs.
    ASSERT_EQ(double_.countOf(NPPM_DARKMODESUBCLASSANDTHEME), 1u);
    for (const HostDouble::Message& m : double_.received) {
        if (m.message == NPPM_DARKMODESUBCLASSANDTHEME) {
            EXPECT_EQ(m.wParam, dmfInit);
            EXPECT_NE(m.lParam, 0);
        }
    }

    const std::vector<std::u16string> opened = shell.opened(c.helpOpened ? 1 : 0);
    if (c.helpOpened) {
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_TRUE(opened.front() == double_.pluginHomePath + u"\\Glyphon\\help.htm") << describeForTest(opened.front());
    } else {
        EXPECT_TRUE(opened.empty());
    }

    EXPECT_EQ(double_.countOf(NPPM_DOOPEN), c.opens);
    EXPECT_EQ(double_.menuCommands, std::vector<int>(c.toggles, IDM_EDIT_SETREADONLY));
    EXPECT_EQ(double_.countOf(NPPM_SWITCHTOFILE), c.switches);
    for (const char letter : std::string("CLR")) {
        const HostDouble::Buffer* open = double_.bufferWithPath(document(letter));
        const bool readOnly = std::string(c.readOnly).find(letter) != std::string::npos;
        const bool writable = std::string(c.writable).find(letter) != std::string::npos;
        EXPECT_EQ(open != nullptr, readOnly || writable) << letter;
        if (open != nullptr) {
            EXPECT_EQ(open->readOnly, readOnly) << letter;
        }
    }
    // The user's own document is never made read-only.
    EXPECT_FALSE(double_.bufferWithPath(untouched)->readOnly);
    const HostDouble::Buffer* current = double_.buffer(double_.currentBufferId());
    ASSERT_NE(current, nullptr);
    const std::u16string currentName = current->path.substr(current->path.find_last_of(u'\\') + 1);
    EXPECT_TRUE(currentName == c.current) << describeForTest(current->path);
}

INSTANTIATE_TEST_SUITE_P(Table, AboutDialog, testing::ValuesIn(aboutCases),
                         [](const auto& info) { return std::string(info.param.name); });

class AboutDialogOnce : public testing::Test {
protected:
    AboutDialogOnce()
    {
        useTestModule();
        double_.pluginHomePath = folder.hostPath(u"plugins");
    }
    ~AboutDialogOnce() override
    {
        aboutText.clear();
        host = {};
    }

    TestFolder folder;
    HostDouble double_;
    HostWindow window{double_};
    ScriptedUserScope user;
};

TEST_F(AboutDialogOnce, ASecondShowingShowsTheSameTextWithoutReadingTheVersionAgain)
{
    scriptedUser.aboutDialogs.answer(Reply::ok);
    scriptedUser.aboutDialogs.answer(Reply::cancel);
    showAboutDialog();
    showAboutDialog();
    ASSERT_EQ(scriptedUser.aboutDialogs.shown.size(), 2u);
    EXPECT_FALSE(scriptedUser.aboutDialogs.shown[0].text.empty());
    EXPECT_TRUE(scriptedUser.aboutDialogs.shown[1].text == scriptedUser.aboutDialogs.shown[0].text);
    if (const auto reads = versionResourceReads()) {
        EXPECT_EQ(*reads, 1u);
    }
}

TEST_F(AboutDialogOnce, AFailureClosesTheDialogAndIsToldAfterwards)
{
    // A plug-in home directory too long for any string: making it throws.
    // A quarter of the address space is more than a string of UTF-16 units can hold.
    double_.claimedPluginHomePathLength = static_cast<std::intptr_t>(1) << (sizeof(std::intptr_t) * 8 - 2);
    scriptedUser.aboutDialogs.answer(Reply::moreAboutGlyphon);
    scriptedUser.messageBoxes.answer(MessageBoxAnswer::ok);

    showAboutDialog();

    ASSERT_EQ(scriptedUser.aboutDialogs.shown.size(), 1u);
    ASSERT_EQ(scriptedUser.messageBoxes.shown.size(), 1u);
    const MessageBoxRequest& told = scriptedUser.messageBoxes.shown.front();
    EXPECT_EQ(told.owner, host.mainWindow);
    EXPECT_TRUE(told.caption == u"Glyphon");
    std::string thrown;
    try {
        std::u16string tooLong(static_cast<std::size_t>(double_.claimedPluginHomePathLength), u'\0');
    } catch (const std::exception& failure) {
        thrown = failure.what();
    }
    EXPECT_EQ(describeForTest(told.text), thrown);
    EXPECT_EQ(told.icon, MessageBoxIcon::warning);
    EXPECT_EQ(told.buttons, MessageBoxButtons::ok);
    EXPECT_TRUE(scriptedUser.surprises.empty()) << scriptedUser.surprises.front();
    EXPECT_EQ(double_.countOf(NPPM_DOOPEN), 0u);
    EXPECT_EQ(double_.countOf(NPPM_SWITCHTOFILE), 0u);
}

} // namespace
