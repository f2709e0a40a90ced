// Whole sequences typed the way a person types them, on the simulated
// keyboard and desktop with the engine's hook installed: what the focused
// window received, and which messages passed the hook.
#include "engine/delivery_queue.h"
#include "engine/key_codes.h"
#include "engine/key_intake.h"
#include "engine/keyboard.h"
#include "engine/text_output.h"
#include "platform/sim/simulated_desktop.h"
#include "support/engine_state.h"
#include "support/simulated_desktop_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using Keys = std::vector<std::uintptr_t>;

class Typing : public SimulatedDesktopTest {
protected:
    void SetUp() override { start(SimulatedLayout::us); }

    static void start(SimulatedLayout layout)
    {
        SimulatedDesktopTest::start(
            layout, {{"e'", "\xC3\xA9"}, {"ab1", "B"}, {"sm", "\xF0\x9F\x98\x80"}, {"A", "\xCE\xB1"}},
            {{u"'", {0x301, 0x30B, 1, 0x317}}, {u"\"", {0x308, 0, 1, 0x324}}});
    }

    static const SimulatedWindow& window() { return focusedWindow(); }
    static bool capsLockOn() { return (simulatedKeyboard.keyState[VK_CAPITAL] & 1) != 0; }
    static bool desktopCapsLockOn() { return (simulatedKeyboard.desktopState[VK_CAPITAL] & 1) != 0; }
    // Caps Lock on, for the thread and the desktop alike, as after the user switched it on.
    static void setCapsLock()
    {
        simulatedKeyboard.keyState[VK_CAPITAL] |= 1;
        simulatedKeyboard.desktopState[VK_CAPITAL] |= 1;
    }

    // The key messages of one virtual key that passed the hook, and those it consumed.
    static int passedKeyMessages(std::uintptr_t key, bool passed)
    {
        return static_cast<int>(std::count_if(simulatedDesktop.hookLog.begin(), simulatedDesktop.hookLog.end(),
                                              [&](const HookRecord& record) {
                                                  const auto m = record.message.message;
                                                  const bool keyMessage = m == WM_KEYDOWN || m == WM_KEYUP ||
                                                                          m == WM_SYSKEYDOWN || m == WM_SYSKEYUP;
                                                  return keyMessage && record.message.wParam == key &&
                                                         record.passed == passed;
                                              }));
    }
};

TEST_F(Typing, DefinitionReplacesItsKeys)
{
    tapKey(VK_INSERT);
    typeKeys(u"e'");
    EXPECT_EQ(window().text, u"\u00E9");
    // The text comes with one posted message, not as key messages.
    EXPECT_EQ(simulatedDesktop.deliveredTexts, std::vector<std::u16string>{u"\u00E9"});
    EXPECT_TRUE(simulatedDesktop.injections.empty());
    EXPECT_EQ(window().keyPresses(), Keys{});
    // The release of the key that completed the definition comes after the
    // sequence ended, and reaches the window.
    EXPECT_EQ(window().keyReleases(), (Keys{0xDE}));
    EXPECT_EQ(passedKeyMessages(VK_INSERT, true), 0) << "neither press nor release reached the window";
    EXPECT_FALSE(sequenceActive);
}

TEST_F(Typing, AfterADefinitionTheNextKeyReachesTheWindow)
{
    tapKey(VK_INSERT);
    typeKeys(u"e'e");
    EXPECT_EQ(window().text, u"\u00E9e");
}

TEST_F(Typing, ImplicitCombinationReferenceAndAstralDefinition)
{
    tapKey(VK_INSERT);
    typeKeys(u"o\"");
    tapKey(VK_RETURN);
    tapKey(VK_INSERT);
    typeKeys(u"&#x1F600;");
    tapKey(VK_INSERT);
    typeKeys(u"sm");
    EXPECT_EQ(window().text, u"\u00F6\U0001F600\U0001F600");
    const auto characters = std::count_if(window().received.begin(), window().received.end(),
                                          [](const DeliveredMessage& m) { return m.message == WM_CHAR; });
    EXPECT_EQ(characters, 5) << "one character message per UTF-16 unit";
}

TEST_F(Typing, ShiftChangesTheNextTokenOnly)
{
    tapKey(VK_INSERT);
    pressKey(VK_SHIFT);
    tapKey('A');
    releaseKey(VK_SHIFT);
    EXPECT_EQ(window().text, u"\u03B1");
    EXPECT_EQ(window().keyPresses(), Keys{});
    EXPECT_EQ(window().keyReleases(), (Keys{'A', VK_SHIFT})) << "released after the sequence ended";
}

TEST_F(Typing, GlyphonKeyTwiceLetsTheSecondPressThrough)
{
    tapKey(VK_INSERT);
    tapKey(VK_INSERT);
    EXPECT_EQ(window().keyPresses(), (Keys{VK_INSERT}));
    EXPECT_EQ(window().keyReleases(), (Keys{VK_INSERT}));
    EXPECT_FALSE(sequenceActive);
}

TEST_F(Typing, GlyphonKeyWritesOutAnUnfinishedSequenceAndStartsAnother)
{
    tapKey(VK_INSERT);
    typeKeys(u"q");
    tapKey(VK_INSERT);
    EXPECT_EQ(window().text, u"q");
    EXPECT_TRUE(sequenceActive) << "Waiting again";
    tapKey(VK_INSERT);
    EXPECT_EQ(window().keyPresses(), (Keys{VK_INSERT}));
}

TEST_F(Typing, HeldKeysGiveOneTokenAndTheirRepeatsAreConsumed)
{
    tapKey(VK_INSERT);
    holdKey('A', 5);
    releaseKey('A');
    typeKeys(u"b");
    EXPECT_TRUE(sequenceActive) << "ab is a prefix of ab1";
    typeKeys(u"1");
    EXPECT_EQ(window().text, u"B");
    EXPECT_EQ(passedKeyMessages('A', true), 0);
}

TEST_F(Typing, HoldingTheGlyphonKeyAlternates)
{
    holdKey(VK_INSERT, 3); // press, then three auto-repeats
    EXPECT_EQ(passedKeyMessages(VK_INSERT, false), 2);
    EXPECT_EQ(passedKeyMessages(VK_INSERT, true), 2);
    EXPECT_FALSE(sequenceActive);
    releaseKey(VK_INSERT);
}

TEST_F(Typing, OtherInsertKeysPass)
{
    pressKey(VK_SHIFT);
    tapKey(VK_INSERT);
    releaseKey(VK_SHIFT);
    tapKey(SimulatedKey{VK_INSERT, 0x52, false}); // the keypad's, Num Lock off
    EXPECT_EQ(window().keyPresses(), (Keys{VK_SHIFT, VK_INSERT, VK_INSERT}));
    EXPECT_FALSE(sequenceActive);
}

TEST_F(Typing, DeadKeysInsideASequence)
{
    start(SimulatedLayout::usInternational);
    definitions = {{"\xC3\xAA" "1", "X"}};
    tapKey(VK_INSERT);
    pressKey(VK_SHIFT);
    tapKey('6'); // dead circumflex: no token
    releaseKey(VK_SHIFT);
    EXPECT_TRUE(typedSequence.empty());
    typeKeys(u"e1");
    EXPECT_EQ(window().text, u"X");
    // Outside a sequence the layout composes for the window, as usual.
    tapKey(0xDE);
    typeKeys(u"e");
    EXPECT_EQ(window().text, u"X\u00E9");
}

TEST_F(Typing, CapsLockAsGlyphonKeyKeepsTheLockState)
{
    for (const bool lockOn : {false, true}) {
        start(SimulatedLayout::us);
        glyphonKey.set(VK_CAPITAL);
        if (lockOn) setCapsLock();
        tapKey(VK_CAPITAL);
        EXPECT_EQ(capsLockOn(), lockOn);
        EXPECT_TRUE(sequenceActive);
        EXPECT_TRUE(typedSequence.empty()) << "the two injected lock events did not reach the sequence";
        EXPECT_EQ(passedKeyMessages(VK_CAPITAL, true), 2);
        typeKeys(u"q");
        tapKey(VK_CAPITAL); // writes out q, restores the lock again
        EXPECT_EQ(capsLockOn(), lockOn);
        EXPECT_EQ(desktopCapsLockOn(), lockOn) << "the keyboard's light as well";
        EXPECT_EQ(window().text, u"q") << "typed with the lock state as it was: the window sees q as typed";
        EXPECT_TRUE(simulatedDesktop.input.empty());
    }
}

TEST_F(Typing, CapsLockAsGlyphonKeyPressedTwiceSwitchesTheLock)
{
    glyphonKey.set(VK_CAPITAL);
    tapKey(VK_CAPITAL);
    tapKey(VK_CAPITAL);
    EXPECT_TRUE(capsLockOn()) << "the second press is the key's own function";
    EXPECT_FALSE(sequenceActive);
    typeKeys(u"a");
    EXPECT_EQ(window().text, u"A");
}

TEST_F(Typing, CapsLockAsGlyphonKeyHeldDownKeepsTheLockState)
{
    // Only the first press switches the lock; its auto-repeats start and end
    // sequences in turn, and switch nothing that would need switching back.
    for (const bool lockOn : {false, true}) {
        for (int repeats = 0; repeats <= 4; ++repeats) {
            start(SimulatedLayout::us);
            glyphonKey.set(VK_CAPITAL);
            if (lockOn) setCapsLock();
            holdKey(VK_CAPITAL, repeats);
            releaseKey(VK_CAPITAL);
            const auto where = testing::Message() << repeats << " repeats, lock " << (lockOn ? "on" : "off");
            EXPECT_EQ(sequenceActive, repeats % 2 == 0) << where;
            EXPECT_EQ(capsLockOn(), lockOn) << where;
            EXPECT_EQ(desktopCapsLockOn(), lockOn) << where;
            EXPECT_FALSE(getKeyState(static_cast<int>(VK_CAPITAL)) < 0) << where << ": released";
        }
    }
}

TEST_F(Typing, LockKeysInsideASequenceKeepTheirState)
{
    definitions = {{"[Num Lock]1", "N"}, {"[Caps Lock]1", "C"}};
    tapKey(VK_INSERT);
    tapKey(VK_NUMLOCK);
    EXPECT_FALSE(simulatedKeyboard.keyState[VK_NUMLOCK] & 1);
    typeKeys(u"1");
    tapKey(VK_INSERT);
    tapKey(VK_CAPITAL);
    EXPECT_FALSE(capsLockOn());
    typeKeys(u"1");
    EXPECT_EQ(window().text, u"NC");
}

TEST_F(Typing, MenuKeyAsGlyphonKey)
{
    glyphonKey.set(0x800 | VK_APPS);
    tapKey(VK_APPS);
    typeKeys(u"e'");
    EXPECT_EQ(window().text, u"\u00E9");
    EXPECT_EQ(window().contextMenus, 0);
    tapKey(VK_APPS);
    tapKey(VK_APPS);
    EXPECT_EQ(window().contextMenus, 1) << "the second press is the Menu key's own";
}

TEST_F(Typing, MenuKeyInsideASequenceOpensNoMenu)
{
    tapKey(VK_INSERT);
    tapKey(VK_APPS); // its token ends the sequence; its release reaches the window
    EXPECT_EQ(window().text, u"[Application]");
    EXPECT_EQ(window().keyReleases().back(), VK_APPS);
    EXPECT_EQ(window().contextMenus, 0) << "the context menu that followed was swallowed";
    tapKey(VK_APPS);
    EXPECT_EQ(window().contextMenus, 1) << "only once";
}

TEST_F(Typing, MenuKeyWhoseReleaseWasConsumedLeavesTheNextMenuAlone)
{
    // The sequence goes on past the Menu key, so its release is consumed and
    // no context menu follows from it.
    definitions = {{"[Application]x", "M"}};
    tapKey(VK_INSERT);
    tapKey(VK_APPS);
    typeKeys(u"x");
    EXPECT_EQ(window().text, u"M");
    EXPECT_EQ(window().keyReleases(), (Keys{'X'}));
    tapKey(VK_APPS);
    EXPECT_EQ(window().contextMenus, 1) << "the user's next Menu key opens its menu";
}

TEST_F(Typing, ContextMenusDuringASequenceAreSwallowed)
{
    tapKey(VK_INSERT);
    simulatedDesktop.postedMessages.push_back({WM_CONTEXTMENU, 0, -1});
    pumpMessages();
    EXPECT_EQ(window().contextMenus, 0);
    EXPECT_TRUE(sequenceActive);
}

TEST_F(Typing, OtherInjectedCharactersPassInTheMiddleOfASequence)
{
    tapKey(VK_INSERT);
    typeKeys(u"a");
    sendText(u"xy");
    pumpMessages();
    EXPECT_EQ(window().text, u"xy");
    EXPECT_EQ(typedSequence, "a");
    typeKeys(u"b1");
    EXPECT_EQ(window().text, u"xyB");
}

TEST_F(Typing, AltAndCtrlInsideASequence)
{
    definitions = {{"\x01", "ctrl-a"}, {"b", "alt-b"}};
    tapKey(VK_INSERT);
    pressKey(VK_CONTROL);
    tapKey('A');
    releaseKey(VK_CONTROL);
    tapKey(VK_INSERT);
    pressKey(VK_MENU);
    tapKey('B'); // a system key message with the Alt bit: not the Glyphon key, a token
    releaseKey(VK_MENU);
    EXPECT_EQ(window().text, u"ctrl-aalt-b");
}

TEST_F(Typing, EnterAloneEndsTheSequenceSilently)
{
    tapKey(VK_INSERT);
    tapKey(VK_RETURN);
    EXPECT_FALSE(sequenceActive);
    EXPECT_TRUE(window().text.empty());
    EXPECT_TRUE(simulatedDesktop.injections.empty());
}

TEST_F(Typing, KeyDialogOpenLetsEverythingPass)
{
    keyDialogOpen = true;
    tapKey(VK_INSERT);
    typeKeys(u"e'");
    EXPECT_EQ(window().text, u"e'");
    EXPECT_EQ(window().keyPresses().front(), VK_INSERT);
}

TEST_F(Typing, PeekingExaminesNothing)
{
    queueKeyEvent(standardKey(VK_INSERT), true);
    peekMessage();
    EXPECT_FALSE(sequenceActive);
    pumpMessages();
    EXPECT_TRUE(sequenceActive);
}

TEST_F(Typing, TextGoesToTheFocusedWindow)
{
    tapKey(VK_INSERT);
    typeKeys(u"e");
    simulatedDesktop.focusedWindow = 1;
    typeKeys(u"'");
    EXPECT_TRUE(simulatedDesktop.windows[0].text.empty());
    EXPECT_EQ(simulatedDesktop.windows[1].text, u"\u00E9");
}

} // namespace
