// Switching the Glyphon key on and off: the hook (the system's under Wine,
// the simulated desktop's natively), the setting and the check mark of
// "Enabled" follow one another.
#include "engine/activation.h"
#include "ui/activation_command.h"

#include "host/host_messages.h"
#include "host/menu_table.h"
#include "settings/settings.h"
#include "support/activation_state.h"
#include "support/desktop_scope.h"
#include "support/engine_state.h"
#include "support/host_window.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int enabledCommand = ActivationScope::enabledCommand;

class Activation : public testing::Test {
protected:
    // The check marks sent for "Enabled", in order.
    std::vector<std::intptr_t> checkMarks() const
    {
        std::vector<std::intptr_t> marks;
        for (const auto& message : hostDouble.received) {
            if (message.message == NPPM_SETMENUITEMCHECK && message.wParam == enabledCommand) {
                marks.push_back(message.lParam);
            }
        }
        return marks;
    }

    DesktopScope desktop;
    HostDouble hostDouble;
    HostWindow window{hostDouble};
    ActivationScope activation;
};

TEST_F(Activation, EachToggleInvertsTheHookAndTheSettingAndTheMarkFollow)
{
    toggleActivation();
    EXPECT_NE(keyboardHook, nullptr);
    EXPECT_TRUE(glyphonEnabled.get());
    EXPECT_EQ(configuration["GlyphonEnabled"], true);
    EXPECT_TRUE(hostDouble.isChecked(enabledCommand));

    toggleActivation();
    EXPECT_EQ(keyboardHook, nullptr);
    EXPECT_FALSE(glyphonEnabled.get());
    EXPECT_EQ(configuration["GlyphonEnabled"], false);
    EXPECT_FALSE(hostDouble.isChecked(enabledCommand));

    toggleActivation();
    EXPECT_NE(keyboardHook, nullptr);
    EXPECT_EQ(checkMarks(), (std::vector<std::intptr_t>{1, 0, 1}));
}

TEST_F(Activation, TheSettingOnWithoutAHookSwitchesOnEvenWithNoKey)
{
    // As after a start whose definitions did not load: the setting says on,
    // no hook. The hook decides, so the toggle installs it; no dialog opens.
    configuration = {{"GlyphonEnabled", true}, {"GlyphonKey", 0}};
    toggleActivation();
    EXPECT_NE(keyboardHook, nullptr);
    EXPECT_TRUE(glyphonEnabled.get());
    EXPECT_EQ(checkMarks(), (std::vector<std::intptr_t>{1}));
}

TEST_F(Activation, TheHookOnWhileTheSettingSaysOffSwitchesOff)
{
    toggleActivation();
    glyphonEnabled.set(false);
    toggleActivation();
    EXPECT_EQ(keyboardHook, nullptr);
    EXPECT_FALSE(glyphonEnabled.get());
    EXPECT_EQ(checkMarks(), (std::vector<std::intptr_t>{1, 0}));
}

TEST_F(Activation, SwitchingOffLeavesARunningSequenceAsItWas)
{
    toggleActivation();
    sequenceActive = true;
    typedSequence.push_back('e');
    toggleActivation();
    EXPECT_TRUE(sequenceActive);
    EXPECT_EQ(typedSequence, "e");
}

} // namespace
