// The key chosen in the Glyphon key dialog, then used on the simulated
// desktop: a lock key keeps its lock state both in the dialog and as the
// Glyphon key, and the old key no longer starts a sequence.
#include "ui/glyphon_key_dialog.h"

#include "engine/activation.h"
#include "ui/activation_command.h"
#include "engine/key_codes.h"
#include "engine/key_intake.h"
#include "host/host_context.h"
#include "platform/sim/host_double.h"
#include "platform/sim/scripted_user.h"
#include "platform/sim/simulated_hook_installation.h"
#include "platform/sim/simulated_windows.h"
#include "settings/settings.h"
#include "support/simulated_desktop_test.h"
#include "ui/hotkey_keys.h"

namespace {

char mainWindowIdentity;

class ChosenKey : public SimulatedDesktopTest {
protected:
    void SetUp() override
    {
        SimulatedDesktopTest::SetUp();
        resetSimulatedHookInstallation();
        resetScriptedUser();
        registerSimulatedWindow(&mainWindowIdentity, [this](std::uint32_t message, std::uintptr_t wParam,
                                                            std::intptr_t lParam) {
            return hostDouble.receive(message, wParam, lParam);
        });
        host.mainWindow = &mainWindowIdentity;
        definitions = {{"e'", "\xC3\xA9"}};
    }
    void TearDown() override
    {
        if (keyboardHook != nullptr) removeMessageHook(keyboardHook);
        keyboardHook = nullptr;
        host.mainWindow = nullptr;
        unregisterSimulatedWindow(&mainWindowIdentity);
        resetScriptedUser();
        resetSimulatedHookInstallation();
        SimulatedDesktopTest::TearDown();
    }

    bool capsLockOn() const { return (simulatedKeyboard.keyState[VK_CAPITAL] & 1) != 0; }

    HostDouble hostDouble;
};

TEST_F(ChosenKey, CapsLockChosenAndUsedAsTheGlyphonKeyLeavesItsLockAsItWas)
{
    scriptedUser.keyDialogs.answer({{{VK_CAPITAL}}, KeyDialogButton::ok});
    showGlyphonKeyDialog();
    ASSERT_TRUE(scriptedUser.surprises.empty()) << scriptedUser.surprises.front();
    EXPECT_EQ(glyphonKey.get(), VK_CAPITAL);
    EXPECT_FALSE(capsLockOn());
    // The echo: the user's press, the injected release and press, the user's release.
    ASSERT_EQ(simulatedDesktop.injections.size(), 1u);
    EXPECT_EQ(simulatedDesktop.injections.front().size(), 2u);
    ASSERT_NE(keyboardHook, nullptr); // a key chosen while off switches on

    tapKey(VK_CAPITAL);
    EXPECT_TRUE(sequenceActive);
    typeKeys(u"e'");
    EXPECT_FALSE(sequenceActive);
    EXPECT_TRUE(focusedWindow().text == u"\u00E9");
    EXPECT_FALSE(capsLockOn());
}

TEST_F(ChosenKey, ALockKeyHeldInTheDialogUntilItRepeatsLeavesItsLockAsItWas)
{
    for (const unsigned lockKey : {VK_CAPITAL, VK_NUMLOCK, VK_SCROLL}) {
        for (int repeats = 1; repeats <= 4; ++repeats) {
            const auto where = testing::Message() << "key " << lockKey << ", " << repeats << " repeats";
            resetSimulatedDesktop();
            scriptedUser.keyDialogs.answer({{{lockKey, false, false, false, lockKey == VK_NUMLOCK, repeats}},
                                            KeyDialogButton::cancel});
            showGlyphonKeyDialog();
            ASSERT_TRUE(scriptedUser.surprises.empty()) << scriptedUser.surprises.front();
            EXPECT_EQ(simulatedKeyboard.keyState[lockKey] & 1, 0) << where;
            EXPECT_EQ(simulatedKeyboard.desktopState[lockKey] & 1, 0) << where << ": the keyboard's light as well";
            EXPECT_EQ(simulatedDesktop.injections.size(), 1u) << where << ": one echo, for the first press only";
        }
    }
}

TEST_F(ChosenKey, TheNewKeyStartsASequenceAndTheOldOneNoLonger)
{
    toggleActivation(); // on, with Insert
    scriptedUser.keyDialogs.answer({{{0x78}}, KeyDialogButton::ok});
    showGlyphonKeyDialog();
    ASSERT_TRUE(scriptedUser.surprises.empty()) << scriptedUser.surprises.front();
    EXPECT_EQ(glyphonKey.get(), 0x78u);

    tapKey(standardKey(VK_INSERT));
    EXPECT_FALSE(sequenceActive);
    EXPECT_EQ(focusedWindow().keyPresses(), (std::vector<std::uintptr_t>{VK_INSERT}));
    tapKey(0x78);
    EXPECT_TRUE(sequenceActive);
}

} // namespace
