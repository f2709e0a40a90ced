// Text output and lock-key restore: the one message posted for each text and
// where the text then arrives, what happens without a message or without a
// focused window, and the exact records of a lock-key restore, marked as the
// plug-in's own.
#include "engine/delivery_queue.h"
#include "engine/input_marks.h"
#include "engine/key_codes.h"
#include "engine/text_output.h"
#include "platform/sim/simulated_desktop.h"
#include "platform/sim/simulated_windows.h"
#include "support/engine_state.h"
#include "support/simulated_desktop_test.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

class TextOutput : public SimulatedDesktopTest {
protected:
    static const std::vector<std::vector<InputRecord>>& calls() { return simulatedDesktop.injections; }

    // The messages waiting in the posted queue, each named by its target.
    static std::vector<WindowHandle> postedTargets()
    {
        std::vector<WindowHandle> targets;
        for (const DeliveredMessage& message : simulatedDesktop.postedMessages) targets.push_back(message.target);
        return targets;
    }
};

InputRecord unicodeRecord(char16_t unit, bool release)
{
    InputRecord record;
    record.wScan = unit;
    record.dwFlags = release ? 6 : 4;
    record.dwExtraInfo = markOf(OwnInput::text);
    return record;
}

InputRecord lockRecord(std::uint16_t virtualKey, std::uint16_t scanCode, bool release)
{
    InputRecord record;
    record.wVk = virtualKey;
    record.wScan = scanCode;
    record.dwFlags = release ? 2 : 0;
    record.dwExtraInfo = markOf(OwnInput::lockRestore);
    return record;
}

TEST_F(TextOutput, EmptyTextPostsAndInjectsNothing)
{
    sendText(u"");
    EXPECT_TRUE(simulatedDesktop.postedMessages.empty());
    EXPECT_TRUE(calls().empty());
}

TEST_F(TextOutput, EachTextIsOnePostedMessageAndArrivesWholeWhereTheFocusWasWhenItWasTyped)
{
    const std::u16string texts[] = {
        u"\u00E9",
        u"\U0001F600", // outside the BMP: two units, high surrogate first
        std::u16string(u"\xDC00\0", 2), // units go as they are, an unpaired surrogate or U+0000 included
        std::u16string(20000, u'x') + u"\U0001F600", // longer than the thread's posted queue takes
    };
    for (const std::u16string& text : texts) {
        resetSimulatedDesktop();
        openTextDelivery();
        sendText(text);
        ASSERT_EQ(postedTargets(), std::vector<WindowHandle>{deliveryWindowHandle()});
        // The focus moves and the user types on before the message is taken.
        simulatedDesktop.focusedWindow = 1;
        queueKeyEvent(standardKey('Q'), true);
        pumpMessages();
        EXPECT_EQ(simulatedDesktop.windows[0].text, text);
        EXPECT_EQ(simulatedDesktop.windows[1].text, u"q") << "the key typed after the text, where the focus is now";
        EXPECT_TRUE(calls().empty());
    }
}

TEST_F(TextOutput, TextsArriveInTheOrderTheyWereTyped)
{
    sendText(u"ab");
    sendText(u"\U0001F600");
    sendText(u"c");
    EXPECT_EQ(postedTargets().size(), 3u);
    EXPECT_EQ(takePostedTexts(), (std::vector<std::u16string>{u"ab", u"\U0001F600", u"c"}));
}

TEST_F(TextOutput, WithoutAMessageATextIsDeliveredAtOnceAndNothingIsLost)
{
    struct Case {
        const char* name;
        bool windowMade;
        std::size_t room; // messages the posted queue still takes
    };
    const Case cases[] = {
        {"no delivery window", false, 10000},
        {"a full queue", true, 0},
    };
    for (const Case& c : cases) {
        resetEngineState();
        resetSimulatedDesktop();
        simulatedDesktop.refuseDeliveryWindow = !c.windowMade;
        EXPECT_EQ(openTextDelivery(), c.windowMade) << c.name;
        simulatedDesktop.postedMessageLimit = c.room;
        sendText(u"ab\U0001F600");
        EXPECT_EQ(focusedWindow().text, u"ab\U0001F600") << c.name << ": before anything is taken";
        EXPECT_TRUE(calls().empty()) << c.name;
    }
}

TEST_F(TextOutput, WithNoWindowFocusedTheTextIsInjectedMarked)
{
    simulatedDesktop.nothingFocused = true;
    sendText(u"a\U0001F600");
    EXPECT_TRUE(simulatedDesktop.postedMessages.empty());
    ASSERT_EQ(calls().size(), 1u) << "one injection";
    EXPECT_EQ(calls()[0], (std::vector{unicodeRecord('a', false), unicodeRecord('a', true), unicodeRecord(0xD83D, false),
                                       unicodeRecord(0xD83D, true), unicodeRecord(0xDE00, false),
                                       unicodeRecord(0xDE00, true)}));
}

TEST_F(TextOutput, TextsStillWaitingAtShutdownArriveBeforeTheWindowGoes)
{
    sendText(u"ab");
    sendText(u"c");
    closeTextDelivery();
    EXPECT_EQ(focusedWindow().text, u"abc");
    EXPECT_EQ(simulatedDesktop.deliveryArrived, nullptr);
    pumpMessages(); // the messages posted for them find no window
    EXPECT_EQ(focusedWindow().text, u"abc");
    sendText(u"d");
    EXPECT_EQ(focusedWindow().text, u"abcd") << "without the window, at once";
}

TEST_F(TextOutput, ATextWhoseDeliveryFailsIsDroppedAndTheNextStillArrives)
{
    const WindowHandle failing = simulatedDesktop.windows[1].handle();
    registerSimulatedWindow(failing, [](std::uint32_t, std::uintptr_t, std::intptr_t) -> std::intptr_t {
        throw std::runtime_error("a window that fails");
    });
    simulatedDesktop.focusedWindow = 1;
    sendText(u"lost");
    simulatedDesktop.focusedWindow = 0;
    sendText(u"kept");
    EXPECT_NO_THROW(pumpMessages());
    EXPECT_EQ(simulatedDesktop.windows[0].text, u"kept");
    resetSimulatedDesktop(); // the window's own procedure back
}

TEST_F(TextOutput, LockKeysAreTappedMarkedWithoutExtendedFlagAndTheThreadsLockIsPutBackAtOnce)
{
    struct Case {
        unsigned key;
        std::uint16_t virtualKey;
        std::uint16_t scanCode;
        bool heldOnTheDesktop; // the user's release has not arrived yet
    };
    const Case cases[] = {
        {VK_CAPITAL, VK_CAPITAL, 0x3A, true},
        {VK_CAPITAL, VK_CAPITAL, 0x3A, false},
        {VK_NUMLOCK, VK_NUMLOCK, 0x45, true},
        {VK_SCROLL, VK_SCROLL, 0x46, false},
        {0x100 | VK_CAPITAL, VK_CAPITAL, 0x3A, true}, // only bits 0-7 name the key
    };
    for (const Case& c : cases) {
        resetSimulatedDesktop();
        // The user's press has switched the lock on for the thread and the desktop.
        simulatedKeyboard.keyState[c.virtualKey] = 0x81;
        simulatedKeyboard.desktopState[c.virtualKey] = c.heldOnTheDesktop ? 0x81 : 0x01;
        restoreLockKey(c.key);
        EXPECT_EQ(simulatedKeyboard.keyState[c.virtualKey] & 1, 0) << c.key << ": before anything waiting is taken";
        ASSERT_EQ(calls().size(), 1u) << c.key;
        const InputRecord release = lockRecord(c.virtualKey, c.scanCode, true);
        const InputRecord press = lockRecord(c.virtualKey, c.scanCode, false);
        // Held: released and pressed again, the user's release ends it; up: pressed and released.
        EXPECT_EQ(calls()[0], c.heldOnTheDesktop ? (std::vector{release, press}) : (std::vector{press, release})) << c.key;
        EXPECT_EQ(simulatedKeyboard.desktopState[c.virtualKey], c.heldOnTheDesktop ? 0x80 : 0x00)
            << c.key << ": the desktop's lock switched back, the key as it was";
    }
}

TEST_F(TextOutput, ARestoreWhosePressArrivesSwitchesTheThreadsLockBackOnceMore)
{
    simulatedKeyboard.keyState[VK_CAPITAL] = 0x01;
    restoreArrived(VK_CAPITAL);
    EXPECT_EQ(simulatedKeyboard.keyState[VK_CAPITAL], 0x00);
    restoreArrived(VK_CAPITAL);
    EXPECT_EQ(simulatedKeyboard.keyState[VK_CAPITAL], 0x01);
    restoreArrived('A');
    EXPECT_EQ(simulatedKeyboard.keyState['A'], 0x00) << "not a lock key";
}

TEST_F(TextOutput, ATapSwitchedTheLockWhenItsPressWasInjected)
{
    InputRecord releaseFirst[2], pressFirst[2];
    lockKeyTap(VK_CAPITAL, 0x3A, 0, true, 0, releaseFirst);
    lockKeyTap(VK_CAPITAL, 0x3A, 0, false, 0, pressFirst);
    const struct {
        const InputRecord (&records)[2];
        unsigned injected;
        bool switched;
    } rows[] = {
        {releaseFirst, 0, false}, {releaseFirst, 1, false}, {releaseFirst, 2, true},
        {pressFirst, 0, false},   {pressFirst, 1, true},    {pressFirst, 2, true},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(lockKeyTapSwitched(row.records, row.injected), row.switched)
            << ((row.records[0].dwFlags & 2) ? "release first, " : "press first, ") << row.injected << " injected";
    }
}

TEST_F(TextOutput, OtherKeysAreNotRestored)
{
    for (const unsigned key : {0x41u, unsigned(VK_INSERT), unsigned(VK_APPS), 0x1FFu}) {
        restoreLockKey(key);
    }
    restoreLockKey(0); // the default Glyphon key, Insert
    EXPECT_TRUE(calls().empty());
    for (const std::uint8_t state : simulatedKeyboard.keyState) EXPECT_EQ(state, 0);
}

TEST_F(TextOutput, ZeroStandsForTheGlyphonKey)
{
    glyphonKey.set(0x800 | VK_NUMLOCK);
    restoreLockKey(0);
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0][0], lockRecord(VK_NUMLOCK, 0x45, false));
}

} // namespace
