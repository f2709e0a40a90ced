// The real Glyphon.dll in the test host: how the editor takes it, starts it,
// runs its commands and notifications and shuts it down.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "glyphon_in_host.h"
#include "plugin_function.h"
#include "host/host_messages.h"
#include "settings/configuration_file.h"
#include "support/scripted_user_scope.h"

namespace {

std::vector<UINT> hostMessagesOf(const HostDouble& answers)
{
    std::vector<UINT> messages;
    for (const HostDouble::Message& received : answers.received) messages.push_back(received.message);
    return messages;
}

using GlyphonLifecycle = GlyphonInHost;

TEST_F(GlyphonLifecycle, TheEditorTakesItAndBuildsItsMenu)
{
    const PluginFileCheck check = checkPluginFile(testHost.configurationFile().parent_path().parent_path() /
                                                  L"Glyphon" / L"Glyphon.dll");
    EXPECT_TRUE(check.problems.empty()) << check.problems.front();
    std::vector<std::string> exports = check.exports;
    std::sort(exports.begin(), exports.end());
    EXPECT_EQ(exports, (std::vector<std::string>{"beNotified", "getFuncsArray", "getName", "isUnicode",
                                                 "messageProc", "setInfo"}));

    ASSERT_TRUE(testHost.loadPlugin()) << refusalText();
    EXPECT_EQ(testHost.calls, (std::vector<std::string>{"isUnicode", "getName", "setInfo", "getFuncsArray"}));
    EXPECT_EQ(testHost.pluginName, L"Glyphon");
    ASSERT_EQ(testHost.itemCount, 9);
    const wchar_t* texts[] = {L"Enabled",       L"Glyphon key...", nullptr, L"User definitions file...",
                              L"New user definitions file", L"Help/About...", nullptr,
                              L"Keys for this character...", L"Show sequences as they are typed"};
    HMENU menu = testHost.pluginMenu();
    ASSERT_EQ(GetMenuItemCount(menu), 9);
    for (UINT item = 0; item < 9; ++item) {
        if (texts[item] == nullptr) {
            EXPECT_EQ(testHost.items[item].command, nullptr);
            EXPECT_NE(GetMenuState(menu, item, MF_BYPOSITION) & MF_SEPARATOR, 0u);
            continue;
        }
        wchar_t text[64] = {};
        GetMenuStringW(menu, item, text, 64, MF_BYPOSITION);
        EXPECT_STREQ(text, texts[item]);
        EXPECT_EQ(static_cast<int>(GetMenuItemID(menu, static_cast<int>(item))), testHost.commandId(item));
        EXPECT_FALSE(testHost.menuItemChecked(item)) << item;
    }
    // setInfo asked the main view for the direct status function; the
    // configuration directory was asked for while the table was made.
    EXPECT_EQ(testHost.view(0).editorMessages, std::vector<UINT>{2772});
    EXPECT_TRUE(testHost.view(1).editorMessages.empty());
    EXPECT_EQ(testHost.answers.countOf(NPPM_GETPLUGINSCONFIGDIR), 2u);
}

TEST_F(GlyphonLifecycle, ReadySetsTheUserDefinitionsCheckMarkAndShutdownWritesTheConfiguration)
{
    start();
    // getFuncsArray: the configuration directory in two steps; NPPN_READY:
    // the plug-in home directory in two steps for the definitions, whose
    // loading and then the notification itself set item 3's check mark from
    // the setting (off); last the editor's mode for the sequence window's
    // colours (light: no colours asked).
    EXPECT_EQ(hostMessagesOf(testHost.answers),
              (std::vector<UINT>{NPPM_GETPLUGINSCONFIGDIR, NPPM_GETPLUGINSCONFIGDIR, NPPM_GETPLUGINHOMEPATH,
                                 NPPM_GETPLUGINHOMEPATH, NPPM_SETMENUITEMCHECK, NPPM_SETMENUITEMCHECK,
                                 NPPM_ISDARKMODEENABLED}));
    for (const HostDouble::Message& received : testHost.answers.received) {
        if (received.message != NPPM_SETMENUITEMCHECK) continue;
        EXPECT_EQ(received.wParam, static_cast<WPARAM>(testHost.commandId(menuUserDefinitionsFileItem)));
        EXPECT_EQ(received.lParam, 0);
    }
    const auto& homeSize = testHost.answers.received[3];
    EXPECT_EQ(homeSize.wParam, testHost.pluginHomePath().size() + 1) << "room for the terminator";
    EXPECT_FALSE(testHost.menuItemChecked(3));
    EXPECT_EQ(configurationFileText(), "(none)");

    testHost.shutDown();
    EXPECT_EQ(testHost.calls.back(), "FreeLibrary");
    EXPECT_EQ(configurationFileText(), writtenConfiguration(nlohmann::json::object()));
}

TEST_F(GlyphonLifecycle, WithoutADirectStatusFunctionEveryCommandReportsTheFailure)
{
    ScriptedUserScope user;
    testHost.offerDirectStatusFunction = false;
    start();
    for (const std::size_t item : {menuEnabledItem, menuGlyphonKeyItem, menuUserDefinitionsFileItem,
                                   menuNewUserDefinitionsFileItem, menuHelpAboutItem}) {
        scriptedUser.messageBoxes.answer(MessageBoxAnswer::ok);
        const std::size_t shownBefore = scriptedUser.messageBoxes.shown.size();
        const std::size_t messagesBefore = testHost.answers.received.size();
        testHost.runMenuCommand(item);
        ASSERT_EQ(scriptedUser.messageBoxes.shown.size(), shownBefore + 1) << "item " << item;
        const MessageBoxRequest& shown = scriptedUser.messageBoxes.shown.back();
        EXPECT_EQ(shown.text, u"Scintilla error; status code 1") << item;
        EXPECT_EQ(shown.caption, u"Glyphon");
        EXPECT_EQ(shown.icon, MessageBoxIcon::warning);
        EXPECT_EQ(shown.buttons, MessageBoxButtons::ok);
        EXPECT_EQ(shown.owner, testHost.mainWindow());
        // The command asked for the current view and went no further.
        const std::vector<UINT> all = hostMessagesOf(testHost.answers);
        const std::vector<UINT> sent(all.begin() + static_cast<std::ptrdiff_t>(messagesBefore), all.end());
        EXPECT_EQ(sent, std::vector<UINT>{NPPM_GETCURRENTSCINTILLA}) << item;
    }
    EXPECT_TRUE(testHost.editing.calls.empty());
    EXPECT_FALSE(testHost.menuItemChecked(0));
    EXPECT_TRUE(scriptedUser.surprises.empty()) << scriptedUser.surprises.front();

    // Busy was cleared each time: the shutdown notification is handled.
    testHost.shutDown();
    EXPECT_EQ(configurationFileText(), writtenConfiguration(nlohmann::json::object()));
}

TEST_F(GlyphonLifecycle, AFailureInsideANotificationIsToldAndTheEditorGoesOn)
{
    // Asked for its folder at NPPN_READY, the host claims a length no string
    // can hold: making it throws inside beNotified, which the editor called.
    ScriptedUserScope user;
    ASSERT_TRUE(testHost.loadPlugin()) << refusalText();
    testHost.answers.claimedPluginHomePathLength = static_cast<std::intptr_t>(1) << (sizeof(std::intptr_t) * 8 - 2);
    scriptedUser.messageBoxes.answer(MessageBoxAnswer::ok);
    testHost.ready();
    ASSERT_EQ(scriptedUser.messageBoxes.shown.size(), 1u);
    const MessageBoxRequest& shown = scriptedUser.messageBoxes.shown.back();
    EXPECT_EQ(shown.caption, u"Glyphon");
    EXPECT_FALSE(shown.text.empty());
    EXPECT_EQ(shown.icon, MessageBoxIcon::warning);
    EXPECT_EQ(shown.owner, testHost.mainWindow());
    EXPECT_TRUE(scriptedUser.surprises.empty()) << scriptedUser.surprises.front();

    // The editor lives on, and so does the plug-in: busy was cleared, the
    // shutdown is handled and the configuration written.
    testHost.answers.claimedPluginHomePathLength = 0;
    testHost.shutDown();
    EXPECT_EQ(configurationFileText(), writtenConfiguration(nlohmann::json::object()));
}

TEST_F(GlyphonLifecycle, NotificationsFromAViewChangeNothing)
{
    ASSERT_TRUE(testHost.loadPlugin()) << refusalText();
    const std::size_t before = testHost.answers.received.size();
    for (const UINT code : {NPPN_READY, NPPN_FILEBEFORECLOSE, NPPN_FILECLOSED, NPPN_FILESAVED, NPPN_SHUTDOWN,
                            NPPN_BEFORESHUTDOWN, 0u, 4242u}) {
        for (const int view : {0, 1}) {
            testHost.notify(code, testHost.view(view).handle(), testHost.answers.currentBufferId());
        }
    }
    EXPECT_EQ(testHost.answers.received.size(), before) << "no host message sent";
    EXPECT_EQ(configurationFileText(), "(none)") << "no shutdown from a view";

    // The same notifications from the main window are handled.
    testHost.ready();
    EXPECT_EQ(testHost.answers.countOf(NPPM_SETMENUITEMCHECK), 2u);
}

TEST_F(GlyphonLifecycle, NotificationsDuringACommandAreDropped)
{
    start();
    const std::size_t checksBefore = testHost.answers.countOf(NPPM_SETMENUITEMCHECK);
    int sentDuring = 0;
    testHost.duringHostMessage = [&](UINT message) {
        if (message != NPPM_GETCURRENTSCINTILLA) return;
        for (const UINT code : {NPPN_READY, NPPN_SHUTDOWN, NPPN_FILECLOSED, 4242u}) {
            testHost.notify(code, nullptr, testHost.answers.currentBufferId());
            ++sentDuring;
        }
    };
    testHost.runMenuCommand(menuEnabledItem);
    testHost.duringHostMessage = nullptr;
    EXPECT_TRUE(testHost.menuItemChecked(menuEnabledItem)) << "the command itself ran";
    EXPECT_EQ(sentDuring, 4);
    EXPECT_EQ(testHost.answers.countOf(NPPM_SETMENUITEMCHECK), checksBefore + 1) << "the command's, no second ready";
    EXPECT_EQ(configurationFileText(), "(none)") << "no shutdown during the command";

    // Once the command has ended, notifications are handled again.
    testHost.shutDown();
    EXPECT_EQ(configurationFileText(), writtenConfiguration({{"GlyphonEnabled", true}}));
}

TEST_F(GlyphonLifecycle, AHostAskingForTheTableTwiceGetsTheSameTableAndTheConfigurationIsReadOnce)
{
    ASSERT_TRUE(testHost.loadPlugin()) << refusalText();
    using GetFuncsArray = FuncItem* (*)(int*);
    const auto getFuncsArray = pluginFunction<GetFuncsArray>(testHost.pluginModule(), "getFuncsArray");
    int count = 0;
    EXPECT_EQ(getFuncsArray(&count), testHost.items);
    EXPECT_EQ(count, 9);
    EXPECT_EQ(testHost.commandId(menuEnabledItem), 22000) << "the identifiers the host wrote stay";
    EXPECT_EQ(testHost.answers.countOf(NPPM_GETPLUGINSCONFIGDIR), 2u);
}

TEST_F(GlyphonLifecycle, AHostThatAnswersZeroToEveryMessageCrashesNothing)
{
    testHost.answers.answerZero = true;
    start();
    testHost.runMenuCommand(menuEnabledItem);
    testHost.runMenuCommand(menuNewUserDefinitionsFileItem);
    testHost.shutDown();
    EXPECT_EQ(configurationFileText(), "(none)") << "no configuration directory was named";
    EXPECT_EQ(testHost.answers.buffer(testHost.answers.currentBufferId())->text, "") << "the document untouched";
}

} // namespace
