// The plug-in's life as the host runs it, from load to shutdown, through the
// exports, the menu items' function pointers and the notifications.
#include "host/host_context.h"
#include "host/host_messages.h"
#include "settings/settings.h"
#include "support/simulated_host.h"

#include <gtest/gtest.h>

#include <string>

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
    SimulatedHost simulated;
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
    simulated.start();
    EXPECT_EQ(simulated.name, u"Glyphon");
    EXPECT_EQ(simulated.itemCount, 6);
    EXPECT_EQ(host.directStatusFunction, nullptr);
    EXPECT_FALSE(glyphonEnabled.get());
    expectEveryCommandFailsAtTheEditor(simulated);
    simulated.shutDown();
    EXPECT_FALSE(host.busy);
    EXPECT_TRUE(simulated.configurationText().empty()) << "no configuration directory, nothing written";
    EXPECT_TRUE(simulated.hostDouble.menuChecks.empty());
}

} // namespace
