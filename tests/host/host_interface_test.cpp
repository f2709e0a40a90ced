// The bodies of the library's exports, called as the host calls them.
#include "host/door/host_interface.h"

#include "host/editor_messages.h"
#include "host/host_messages.h"
#include "host/door/menu_commands.h"
#include "settings/settings.h"
#include "support/simulated_host.h"
#include "ui/configuration_messages.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(HostInterface, TheEntryPointStoresTheInstanceAndClearsBusy)
{
    SimulatedHost simulated;
    int module = 0;
    host.busy = true;
    hostInterface::attachLibrary(&module);
    EXPECT_EQ(host.moduleInstance, &module);
    EXPECT_FALSE(host.busy);
    EXPECT_TRUE(simulated.hostDouble.received.empty());
}

TEST(HostInterface, SetInfoKeepsTheWindowsAndAsksTheMainViewForItsFunction)
{
    SimulatedHost simulated;
    HostDouble mainView;
    HostWindow mainViewWindow{mainView};
    int second = 0;
    simulated.data.scintillaMainHandle = mainViewWindow.handle();
    simulated.data.scintillaSecondHandle = &second;
    hostInterface::setInfo(simulated.data);
    EXPECT_EQ(host.mainWindow, simulated.window.handle());
    EXPECT_EQ(host.mainView, mainViewWindow.handle());
    EXPECT_EQ(host.secondView, &second);
    ASSERT_EQ(mainView.received.size(), 1u);
    EXPECT_EQ(mainView.received[0].message, SCI_GETDIRECTSTATUSFUNCTION);
    EXPECT_EQ(mainView.received[0].wParam, 0u);
    EXPECT_EQ(mainView.received[0].lParam, 0);
    // This view answers 0: no direct calls then.
    EXPECT_EQ(host.directStatusFunction, nullptr);
    EXPECT_TRUE(simulated.hostDouble.received.empty());
}

TEST(HostInterface, AnswersItsNameAndOneToEveryMessage)
{
    EXPECT_EQ(std::u16string(hostInterface::getName()), u"Glyphon");
    EXPECT_EQ(hostInterface::isUnicode(), 1);
    for (const std::uint32_t message : {0u, 1u, 0x400u, NPPMSG, 0xFFFFFFFFu}) {
        EXPECT_EQ(hostInterface::messageProc(message, 7, -7), 1) << message;
    }
}

TEST(HostInterface, GetFuncsArrayReadsTheConfigurationAndHandsOverSixItems)
{
    SimulatedHost simulated;
    simulated.writeConfiguration(R"({"*ConfigurationFor*": "Glyphon", "GlyphonKey": 1234})");
    int count = -1;
    FuncItem* items = hostInterface::getFuncsArray(&count);
    EXPECT_EQ(count, 9);
    EXPECT_EQ(items, menuTable);
    EXPECT_EQ(simulated.hostDouble.countOf(NPPM_GETPLUGINSCONFIGDIR), 2u);
    EXPECT_EQ(glyphonKey.get(), 1234u);
    const MenuCommandFunction commands[menuItemCount] = {
        menuEnabled,   menuGlyphonKey, nullptr, menuUserDefinitionsFile, menuNewUserDefinitionsFile, menuHelpAbout,
        nullptr,       menuCharacterLookup, menuShowSequences};
    for (std::size_t item = 0; item < menuItemCount; ++item) {
        EXPECT_EQ(items[item].command, commands[item]) << "item " << item;
    }
}

TEST(HostInterface, GetFuncsArrayTwiceKeepsTheSettingsChangedSince)
{
    SimulatedHost simulated;
    simulated.writeConfiguration(R"({"*ConfigurationFor*": "Glyphon", "UserDefinitionsEnabled": false})");
    simulated.load();
    userDefinitionsEnabled.set(true);
    int count = -1;
    EXPECT_EQ(hostInterface::getFuncsArray(&count), menuTable);
    EXPECT_EQ(count, 9);
    EXPECT_EQ(simulated.hostDouble.countOf(NPPM_GETPLUGINSCONFIGDIR), 2u);
    // Read again, the file would have put false back into what is saved.
    EXPECT_TRUE(userDefinitionsEnabled.get());
    EXPECT_EQ(configuration.value("UserDefinitionsEnabled", false), true);
    // The identifiers the host wrote stay.
    EXPECT_EQ(menuTable[menuHelpAboutItem].commandId, simulated.commandId(menuHelpAboutItem));
}

TEST(HostInterface, GetFuncsArrayTwiceRejectsAFileOnce)
{
    SimulatedHost simulated;
    simulated.writeConfiguration(R"({"*ConfigurationFor*": "Other"})");
    scriptedUser.messageBoxes.answer(MessageBoxAnswer::ok);
    simulated.load();
    int count = -1;
    EXPECT_EQ(hostInterface::getFuncsArray(&count), menuTable);
    EXPECT_EQ(count, 9);
    ASSERT_EQ(scriptedUser.messageBoxes.shown.size(), 1u);
    EXPECT_EQ(scriptedUser.messageBoxes.shown[0].text, configurationNotForThisPluginText);
    EXPECT_TRUE(scriptedUser.surprises.empty());
}

TEST(HostInterface, ANullNotificationIsIgnored)
{
    SimulatedHost simulated;
    simulated.load();
    hostInterface::beNotified(nullptr);
    EXPECT_FALSE(host.busy);
}

} // namespace
