// A hook that cannot be installed leaves the Glyphon key off, as a switch off
// would: setting false and check mark cleared. Only the simulated desktop can
// refuse the installation on request.
#include "engine/activation.h"
#include "ui/activation_command.h"

#include "engine/key_codes.h"
#include "engine/key_intake.h"
#include "host/host_context.h"
#include "host/host_messages.h"
#include "host/menu_table.h"
#include "platform/sim/host_double.h"
#include "platform/sim/simulated_hook_installation.h"
#include "platform/sim/simulated_windows.h"
#include "settings/settings.h"
#include "support/simulated_desktop_test.h"

namespace {

constexpr int enabledCommand = 22001;
char mainWindowIdentity;

class RefusedHook : public SimulatedDesktopTest {
protected:
    void SetUp() override
    {
        SimulatedDesktopTest::SetUp();
        resetSimulatedHookInstallation();
        registerSimulatedWindow(&mainWindowIdentity, [this](std::uint32_t message, std::uintptr_t wParam,
                                                            std::intptr_t lParam) {
            return hostDouble.receive(message, wParam, lParam);
        });
        host.mainWindow = &mainWindowIdentity;
        menuTable[menuEnabledItem].commandId = enabledCommand;
    }
    void TearDown() override
    {
        if (keyboardHook != nullptr) removeMessageHook(keyboardHook);
        keyboardHook = nullptr;
        menuTable[menuEnabledItem].commandId = 0;
        host.mainWindow = nullptr;
        unregisterSimulatedWindow(&mainWindowIdentity);
        resetSimulatedHookInstallation();
        SimulatedDesktopTest::TearDown();
    }

    HostDouble hostDouble;
};

TEST_F(RefusedHook, LeavesTheKeyOffWithTheSettingFalseAndTheMarkCleared)
{
    configuration = {{"GlyphonEnabled", true}};
    refuseMessageHook = true;
    toggleActivation();
    EXPECT_EQ(keyboardHook, nullptr);
    EXPECT_EQ(simulatedDesktop.hook, nullptr);
    EXPECT_FALSE(glyphonEnabled.get());
    EXPECT_EQ(configuration["GlyphonEnabled"], false);
    ASSERT_EQ(hostDouble.countOf(NPPM_SETMENUITEMCHECK), 1u);
    EXPECT_EQ(hostDouble.received.back().lParam, 0);

    // The next switch tries again.
    refuseMessageHook = false;
    toggleActivation();
    EXPECT_NE(keyboardHook, nullptr);
    EXPECT_TRUE(glyphonEnabled.get());
    EXPECT_TRUE(hostDouble.isChecked(enabledCommand));
}

TEST_F(RefusedHook, AnInstalledHookSeesTheKeysAndARemovedOneNone)
{
    toggleActivation();
    ASSERT_EQ(simulatedDesktop.hook, keyboardMessageHook);
    tapKey(standardKey(VK_INSERT));
    EXPECT_TRUE(sequenceActive);
    toggleActivation();
    EXPECT_EQ(simulatedDesktop.hook, nullptr);
    EXPECT_EQ(messageHookRemovals, 1);
}

} // namespace
