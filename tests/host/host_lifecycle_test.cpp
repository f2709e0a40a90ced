// The plug-in's life as the host runs it, from load to shutdown, through the
// exports, the menu items' function pointers and the notifications.
#include "engine/activation.h"
#include "host/adoption_watch.h"
#include "host/host_context.h"
#include "host/editor_messages.h"
#include "host/host_messages.h"
#include "settings/settings.h"
#include "support/about_module.h"
#include "support/component_system.h"
#include "support/simulated_host.h"

#include <gtest/gtest.h>

#include <string>

#ifndef _WIN32
#include "platform/sim/simulated_desktop.h"
#endif

namespace {

const std::size_t commandItems[] = {menuEnabledItem, menuGlyphonKeyItem, menuUserDefinitionsFileItem,
                                    menuNewUserDefinitionsFileItem, menuHelpAboutItem};

// Each command ends at attaching to the view, before it does anything, with
// the editor's failure shown and the busy flag clear.
void expectEveryCommandFailsAtTheEditor(SimulatedHost& simulated)
{
    for (const std::size_t item : commandItems) {
        resetScriptedUser();
        scriptedUser.messageBoxes.answer(MessageBoxAnswer::ok);
        const std::size_t asked = simulated.hostDouble.countOf(NPPM_GETCURRENTSCINTILLA);
        simulated.runCommand(item);
        EXPECT_FALSE(host.busy) << "item " << item;
        EXPECT_EQ(simulated.hostDouble.countOf(NPPM_GETCURRENTSCINTILLA), asked + 1) << "item " << item;
        ASSERT_EQ(scriptedUser.messageBoxes.shown.size(), 1u) << "item " << item;
        const MessageBoxRequest& box = scriptedUser.messageBoxes.shown[0];
        EXPECT_EQ(box.text, u"Scintilla error; status code 1") << "item " << item;
        EXPECT_EQ(box.caption, u"Glyphon") << "item " << item;
        EXPECT_EQ(box.icon, MessageBoxIcon::warning) << "item " << item;
        EXPECT_EQ(box.buttons, MessageBoxButtons::ok) << "item " << item;
        EXPECT_EQ(box.owner, simulated.window.handle()) << "item " << item;
        EXPECT_TRUE(scriptedUser.surprises.empty()) << "item " << item;
        EXPECT_TRUE(scriptedUser.taskDialogs.shown.empty()) << "item " << item;
    }
}

TEST(HostLifecycle, WithoutADirectStatusFunctionEveryCommandEndsWithTheEditorsFailure)
{
    // Views that answer 0 to SCI_GETDIRECTSTATUSFUNCTION.
    SimulatedHost simulated;
    simulated.data.scintillaMainHandle = nullptr;
    simulated.data.scintillaSecondHandle = nullptr;
    simulated.writeDefaultFile(R"({"e'": "\u00e9"})");
    simulated.start();
    ASSERT_EQ(host.directStatusFunction, nullptr);
    const std::size_t documents = simulated.hostDouble.viewBuffers(HostDouble::mainView).size();
    expectEveryCommandFailsAtTheEditor(simulated);
    EXPECT_TRUE(simulated.hostDouble.menuCommands.empty()) << "no new document made";
    EXPECT_EQ(simulated.hostDouble.viewBuffers(HostDouble::mainView).size(), documents);

    // Notifications still work, the configuration save among them.
    simulated.shutDown();
    EXPECT_FALSE(simulated.configurationText().empty());
    EXPECT_FALSE(host.busy);
}

TEST(HostLifecycle, AHostThatAnswersZeroToEverything)
{
    SimulatedHost simulated;
    simulated.writeDefaultFile(R"({"e'": "\u00e9"})");
    simulated.hostDouble.answerZero = true;
    simulated.data.scintillaMainHandle = nullptr; // the views answer 0 too
    simulated.data.scintillaSecondHandle = nullptr;
    simulated.start();
    EXPECT_EQ(simulated.name, u"Glyphon");
    EXPECT_EQ(simulated.itemCount, 9);
    EXPECT_EQ(host.directStatusFunction, nullptr);
    EXPECT_FALSE(glyphonEnabled.get());
    expectEveryCommandFailsAtTheEditor(simulated);
    simulated.shutDown();
    EXPECT_FALSE(host.busy);
    EXPECT_TRUE(simulated.configurationText().empty()) << "no configuration directory, nothing written";
    EXPECT_TRUE(simulated.hostDouble.menuChecks.empty());
}

const char* const defaultDefinitions = R"({"e'": "\u00e9"})";

bool savedAs(const std::string& file, const std::string& member)
{
    return file.find(member) != std::string::npos;
}

TEST(HostLifecycle, FirstStartWithoutConfigurationThenEnabledSwitchesOn)
{
    SimulatedHost simulated;
    simulated.writeDefaultFile(defaultDefinitions);
    simulated.start();
    EXPECT_EQ(keyboardHook, nullptr);
    EXPECT_FALSE(simulated.checked(menuEnabledItem));
    EXPECT_FALSE(simulated.checked(menuUserDefinitionsFileItem));

    simulated.runCommand(menuEnabledItem);
    EXPECT_NE(keyboardHook, nullptr);
    EXPECT_TRUE(glyphonEnabled.get());
    EXPECT_TRUE(simulated.checked(menuEnabledItem));
    EXPECT_FALSE(host.busy);
    EXPECT_EQ(host.sci.pointer, simulated.views.directPointer(HostDouble::mainView)) << "bound to the current view";

    const MessageHookHandle installed = keyboardHook;
    simulated.shutDown();
    // Removed directly, not switched off: what is saved turns it on next time.
    EXPECT_EQ(keyboardHook, installed);
#ifndef _WIN32
    EXPECT_EQ(simulatedDesktop.hook, nullptr);
#endif
    const std::string saved = simulated.configurationText();
    EXPECT_TRUE(savedAs(saved, "\"GlyphonEnabled\": true")) << saved;
    EXPECT_TRUE(scriptedUser.surprises.empty());
}

TEST(HostLifecycle, NextStartWithTheSavedFileIsOnAfterReady)
{
    SimulatedHost simulated;
    simulated.writeDefaultFile(defaultDefinitions);
    simulated.writeConfiguration(R"({"*ConfigurationFor*": "Glyphon", "*ConfigurationVersion*": 1,
                                     "*ConfigurationCompatibleVersion*": 1, "GlyphonEnabled": true})");
    simulated.load();
    EXPECT_EQ(keyboardHook, nullptr) << "inactive until the host is ready";
    simulated.notify(NPPN_READY);
    EXPECT_NE(keyboardHook, nullptr);
    EXPECT_TRUE(simulated.checked(menuEnabledItem));
    EXPECT_FALSE(simulated.checked(menuUserDefinitionsFileItem));
    ASSERT_TRUE(simulated.hostDouble.menuChecks.count(simulated.commandId(menuUserDefinitionsFileItem)));
    EXPECT_FALSE(host.busy);
}

TEST(HostLifecycle, ReadyWithoutTheDefaultFileStaysOff)
{
    SimulatedHost simulated;
    simulated.writeConfiguration(R"({"*ConfigurationFor*": "Glyphon", "GlyphonEnabled": true,
                                     "UserDefinitionsEnabled": true, "UserDefinitionsFile": "C:\\none.jsonc"})");
    simulated.start();
    EXPECT_EQ(keyboardHook, nullptr);
    EXPECT_FALSE(simulated.hostDouble.menuChecks.count(simulated.commandId(menuEnabledItem)));
    EXPECT_TRUE(simulated.checked(menuUserDefinitionsFileItem));
    EXPECT_TRUE(glyphonEnabled.get());
    // The next "Enabled" switches on: the setting is already true.
    simulated.runCommand(menuEnabledItem);
    EXPECT_NE(keyboardHook, nullptr);
    EXPECT_TRUE(simulated.checked(menuEnabledItem));
}

TEST(HostLifecycle, NotificationsWhileACommandsDialogIsOpenAreDropped)
{
    SimulatedHost simulated;
    simulated.writeDefaultFile(defaultDefinitions);
    simulated.start();
    useTestModule(); // the About dialog's template
    const BufferId watched = simulated.hostDouble.openFile(u"C:\\defs\\mine.jsonc", HostDouble::mainView);
    recordWatchEvent(WatchEvent::fileOpenedForEditing, watched);
    std::size_t sentWhileOpen = 0;
    bool busyWhileOpen = false;
    scriptedUser.aboutDialogs.answerWith([&](const AboutDialogRequest&) {
        const std::size_t before = simulated.hostDouble.received.size();
        for (const std::uint32_t code : {NPPN_READY, NPPN_FILEBEFORECLOSE, NPPN_FILECLOSED, NPPN_FILESAVED,
                                         NPPN_SHUTDOWN}) {
            simulated.notify(code, watched);
        }
        sentWhileOpen = simulated.hostDouble.received.size() - before;
        busyWhileOpen = host.busy;
        return AboutDialogReply::ok;
    });
    simulated.runCommand(menuHelpAboutItem);
    ASSERT_EQ(scriptedUser.aboutDialogs.shown.size(), 1u);
    EXPECT_EQ(sentWhileOpen, 0u);
    EXPECT_TRUE(busyWhileOpen);
    EXPECT_FALSE(host.busy);
    EXPECT_EQ(pendingBufferId, watched);
    EXPECT_TRUE(pendingBufferPath.empty());
    EXPECT_TRUE(simulated.configurationText().empty()) << "nothing saved";
    EXPECT_TRUE(scriptedUser.surprises.empty());
}

TEST(HostLifecycle, AnEditorErrorPartWayThroughACommandIsShown)
{
    SimulatedHost simulated;
    simulated.start();
    // The attach's clearing call succeeds, the next direct call fails.
    simulated.views.forceStatus(SC_STATUS_BADALLOC, 2);
    scriptedUser.messageBoxes.answer(MessageBoxAnswer::ok);
    simulated.runCommand(menuNewUserDefinitionsFileItem);
    EXPECT_FALSE(host.busy);
    ASSERT_EQ(scriptedUser.messageBoxes.shown.size(), 1u);
    EXPECT_EQ(scriptedUser.messageBoxes.shown[0].text, u"Scintilla error; status code 2");
    EXPECT_EQ(pendingBufferId, 0u) << "the watch unchanged";
    // A later notification is handled again.
    simulated.shutDown();
    EXPECT_FALSE(simulated.configurationText().empty());
}

TEST(HostLifecycle, ANewDocumentSavedUnderANameIsOfferedThenClosingAsksNothing)
{
    SimulatedHost simulated;
    simulated.writeDefaultFile(defaultDefinitions);
    simulated.start();
    simulated.runCommand(menuNewUserDefinitionsFileItem);
    const BufferId made = simulated.hostDouble.currentBufferId();
    ASSERT_EQ(pendingBufferId, made);
    const std::u16string path = simulated.folder.hostPath(u"mine.jsonc");
    ASSERT_TRUE(simulated.hostDouble.saveAs(made, path));
    scriptedUser.taskDialogs.answer(TaskDialogAnswer::no);
    simulated.notify(NPPN_FILESAVED, made);
    ASSERT_EQ(scriptedUser.taskDialogs.shown.size(), 1u);
    EXPECT_NE(scriptedUser.taskDialogs.shown[0].content.find(path), std::u16string::npos);

    simulated.notify(NPPN_FILEBEFORECLOSE, made);
    simulated.hostDouble.closeBuffer(made, simulated.hostDouble.currentView());
    simulated.notify(NPPN_FILECLOSED, made);
    EXPECT_EQ(scriptedUser.taskDialogs.shown.size(), 1u);
    EXPECT_EQ(pendingBufferId, 0u);
    EXPECT_FALSE(host.busy);
    EXPECT_TRUE(scriptedUser.surprises.empty());
}

TEST(HostLifecycle, AFileOpenedForEditingAndClosedUnsavedIsOfferedAfterTheClose)
{
    SimulatedHost simulated;
    simulated.writeDefaultFile(defaultDefinitions);
    simulated.start();
    const std::u16string path = simulated.folder.hostPath(u"edited.jsonc");
    const BufferId watched = simulated.hostDouble.openFile(path, HostDouble::mainView);
    recordWatchEvent(WatchEvent::fileOpenedForEditing, watched);
    scriptedUser.taskDialogs.answer(TaskDialogAnswer::no);
    simulated.notify(NPPN_FILEBEFORECLOSE, watched);
    simulated.hostDouble.closeBuffer(watched, HostDouble::mainView);
    simulated.notify(NPPN_FILECLOSED, watched);
    ASSERT_EQ(scriptedUser.taskDialogs.shown.size(), 1u);
    EXPECT_EQ(scriptedUser.taskDialogs.shown[0].content,
              u"Do you want to load \"" + path + u"\" as your user definitions file now?");
    EXPECT_EQ(pendingBufferId, 0u);
    EXPECT_FALSE(offerOnClose);
    EXPECT_FALSE(userDefinitionsEnabled.get()) << "No adopts nothing";
    EXPECT_TRUE(scriptedUser.surprises.empty());
}

TEST(HostLifecycle, TheUserDefinitionsCheckMarkFollowsTheChooser)
{
    const ComponentSystemScope components;
    SimulatedHost simulated;
    simulated.writeDefaultFile(defaultDefinitions);
    simulated.folder.write(u"mine.jsonc", R"({"ss": "\u00df"})");
    simulated.start();
    ASSERT_FALSE(simulated.checked(menuUserDefinitionsFileItem));

    scriptedUser.fileChoosers.answer({{selectStep(simulated.folder.hostPath(u"mine.jsonc"))}});
    simulated.runCommand(menuUserDefinitionsFileItem);
    EXPECT_TRUE(userDefinitionsEnabled.get());
    EXPECT_TRUE(simulated.checked(menuUserDefinitionsFileItem));
    EXPECT_FALSE(host.busy);

    scriptedUser.fileChoosers.answer({{noneStep()}});
    simulated.runCommand(menuUserDefinitionsFileItem);
    EXPECT_FALSE(userDefinitionsEnabled.get());
    EXPECT_FALSE(simulated.checked(menuUserDefinitionsFileItem));
    EXPECT_EQ(scriptedUser.fileChoosers.shown.size(), 2u);
    EXPECT_TRUE(scriptedUser.surprises.empty());
}

#ifndef _WIN32
// Only the simulated chooser can be made to fail.
TEST(HostLifecycle, AFailingFileDialogEndsTheCommandWithItsText)
{
    SimulatedHost simulated;
    simulated.start();
    scriptedUser.fileChoosers.answer({{failStep(static_cast<std::int32_t>(0x80004005))}});
    scriptedUser.messageBoxes.answer(MessageBoxAnswer::ok);
    simulated.runCommand(menuUserDefinitionsFileItem);
    EXPECT_FALSE(host.busy);
    ASSERT_EQ(scriptedUser.messageBoxes.shown.size(), 1u);
    const std::u16string text = scriptedUser.messageBoxes.shown[0].text;
    EXPECT_EQ(text.rfind(u"FileDialogBase: ", 0), 0u) << describeForTest(text);
    EXPECT_NE(text.find(u" failed with error code "), std::u16string::npos) << describeForTest(text);
    EXPECT_EQ(scriptedUser.messageBoxes.shown[0].caption, u"Glyphon");
    EXPECT_FALSE(userDefinitionsEnabled.get());
}
#endif

} // namespace
