// "Show sequences as they are typed" through the hook on the simulated
// desktop: shown at every key while a sequence runs in a focused view,
// removed when it ends, when the focus is elsewhere, and never with the
// setting off.
#include "engine/activation.h"
#include "engine/key_codes.h"
#include "engine/key_intake.h"
#include "engine/sequence_display.h"
#include "host/host_context.h"
#include "platform/sim/sequence_tip_record.h"
#include "platform/sim/simulated_desktop.h"
#include "settings/settings.h"
#include "support/simulated_desktop_test.h"
#include "ui/show_sequences_command.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint32_t insertPress = 0x01520001;
constexpr std::uint32_t insertRelease = 0xC1520001;

class SequenceWindow : public SimulatedDesktopTest {
protected:
    void SetUp() override
    {
        SimulatedDesktopTest::SetUp();
        sequenceTipRecord = {};
        definitions = {{"zz", "done"}, {"zyy", "more"}};
        host.mainView = focusedWindow().handle(); // the focus is in the editor's view
    }
    void TearDown() override
    {
        resetActivation();
        host = {};
        sequenceTipRecord = {};
        SimulatedDesktopTest::TearDown();
    }

    // A key message as the thread takes it from its queue.
    static void key(std::uint32_t message, std::uintptr_t virtualKey, std::uint32_t flags)
    {
        HookMessage hooked{message, virtualKey, static_cast<std::intptr_t>(flags)};
        keyboardMessageHook(HC_ACTION, PM_REMOVE, hooked);
    }
    static void glyphonKey()
    {
        key(WM_KEYDOWN, VK_INSERT, insertPress);
        key(WM_KEYUP, VK_INSERT, insertRelease);
    }
    static void z()
    {
        key(WM_KEYDOWN, 'Z', 0x002C0001);
        key(WM_KEYUP, 'Z', 0xC02C0001);
    }
};

TEST_F(SequenceWindow, ShownAtEveryKeyAndRemovedWhenTheSequenceEnds)
{
    showSequences.set(true);
    glyphonKey();
    EXPECT_FALSE(sequenceTipRecord.shown) << "nothing typed yet";
    z();
    ASSERT_TRUE(sequenceTipRecord.shown);
    EXPECT_EQ(sequenceTipRecord.view, host.mainView);
    EXPECT_TRUE(sequenceTipRecord.text == u"z \u2192 z");
    z(); // "zz" types its definition and ends the sequence
    EXPECT_FALSE(sequenceTipRecord.shown);
    EXPECT_FALSE(sequenceActive);

    // Ended by the Glyphon key, and by Escape.
    glyphonKey();
    z();
    EXPECT_TRUE(sequenceTipRecord.shown);
    glyphonKey();
    EXPECT_FALSE(sequenceTipRecord.shown) << "the Glyphon key typed the keys and began an empty sequence";
    z();
    EXPECT_TRUE(sequenceTipRecord.shown);
    key(WM_KEYDOWN, VK_ESCAPE, 0x00010001);
    EXPECT_FALSE(sequenceTipRecord.shown);
}

TEST_F(SequenceWindow, NothingWithTheSettingOffOrTheFocusElsewhere)
{
    glyphonKey();
    z();
    EXPECT_TRUE(sequenceTipRecord.history.empty());
    resetEngine();

    showSequences.set(true);
    host.mainView = reinterpret_cast<WindowHandle>(0x1234); // the focus is not in a view (the Find dialog)
    glyphonKey();
    z();
    EXPECT_TRUE(sequenceTipRecord.history.empty());
}

// Each way the window goes while the sequence waits for a key: at once,
// not at the next key the user types, the sequence kept.
TEST_F(SequenceWindow, RemovedAtOnceWhenTheFocusLeavesOrTheCommandsAreSwitchedOff)
{
    const struct {
        const char* way;
        void (*happen)();
    } rows[] = {
        {"the focus moves to another window of the editor", [] { moveFocus(1); }},
        {"the focus moves to another program", [] { moveFocus(-1); }},
        {"the display is switched off", [] { toggleShowSequences(); }},
        {"Glyphon is switched off", [] { switchActivation(ActivationStep::remove); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.way);
        showSequences.set(true);
        moveFocus(0);
        switchActivation(ActivationStep::install);
        glyphonKey();
        z();
        ASSERT_TRUE(sequenceTipRecord.shown);
        row.happen();
        EXPECT_FALSE(sequenceTipRecord.shown);
        EXPECT_TRUE(sequenceActive) << "the sequence itself is kept";
        resetActivation();
        resetEngine();
    }
}

TEST_F(SequenceWindow, ShownAgainWhenTheFocusComesBackAndTheSequenceGoesOn)
{
    showSequences.set(true);
    glyphonKey();
    z();
    moveFocus(1);
    ASSERT_FALSE(sequenceTipRecord.shown);
    moveFocus(0);
    EXPECT_FALSE(sequenceTipRecord.shown) << "nothing shows before a key";
    key(WM_KEYDOWN, 'Y', 0x00150001);
    ASSERT_TRUE(sequenceTipRecord.shown);
    EXPECT_TRUE(sequenceTipRecord.text == u"z y \u2192 zy");
}

} // namespace
