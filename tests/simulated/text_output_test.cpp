// Text output and lock-key restore: the exact records handed to the
// injection, one call per text.
#include "engine/key_codes.h"
#include "engine/text_output.h"
#include "platform/sim/simulated_desktop.h"
#include "support/engine_state.h"
#include "support/simulated_desktop_test.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class TextOutput : public SimulatedDesktopTest {
protected:
    static const std::vector<std::vector<InputRecord>>& calls() { return simulatedDesktop.injections; }
};

InputRecord unicodeRecord(char16_t unit, bool release)
{
    InputRecord record;
    record.wScan = unit;
    record.dwFlags = release ? 6 : 4;
    return record;
}

InputRecord lockRecord(std::uint16_t virtualKey, std::uint16_t scanCode, bool release)
{
    InputRecord record;
    record.wVk = virtualKey;
    record.wScan = scanCode;
    record.dwFlags = release ? 2 : 0;
    return record;
}

TEST_F(TextOutput, EmptyTextMakesNoCall)
{
    sendText(u"");
    EXPECT_TRUE(calls().empty());
}

TEST_F(TextOutput, EachUnitIsAPressAndAReleaseInOneCall)
{
    struct Case {
        std::u16string text;
        std::vector<InputRecord> records;
    };
    const Case cases[] = {
        {u"\u00E9", {unicodeRecord(0xE9, false), unicodeRecord(0xE9, true)}},
        // Outside the BMP: two units, high surrogate first.
        {u"\U0001F600",
         {unicodeRecord(0xD83D, false), unicodeRecord(0xD83D, true), unicodeRecord(0xDE00, false),
          unicodeRecord(0xDE00, true)}},
        {u"ab", {unicodeRecord('a', false), unicodeRecord('a', true), unicodeRecord('b', false), unicodeRecord('b', true)}},
        // Units are sent as they are, an unpaired surrogate or U+0000 included.
        {std::u16string(u"\xDC00\0", 2),
         {unicodeRecord(0xDC00, false), unicodeRecord(0xDC00, true), unicodeRecord(0, false), unicodeRecord(0, true)}},
    };
    for (const Case& c : cases) {
        simulatedDesktop.injections.clear();
        sendText(c.text);
        ASSERT_EQ(calls().size(), 1u);
        EXPECT_EQ(calls()[0], c.records);
        EXPECT_EQ(calls()[0][0].type, 1u);
    }
}

TEST_F(TextOutput, LockKeysAreReleasedAndPressedAgainWithoutExtendedFlag)
{
    struct Case {
        unsigned key;
        std::uint16_t virtualKey;
        std::uint16_t scanCode;
    };
    const Case cases[] = {
        {VK_CAPITAL, VK_CAPITAL, 0x3A},
        {VK_NUMLOCK, VK_NUMLOCK, 0x45},
        {VK_SCROLL, VK_SCROLL, 0x46},
        {0x100 | VK_CAPITAL, VK_CAPITAL, 0x3A}, // only bits 0-7 name the key
    };
    for (const Case& c : cases) {
        simulatedDesktop.injections.clear();
        injectedKeysToSkip = 1;
        restoreLockKey(c.key);
        ASSERT_EQ(calls().size(), 1u) << c.key;
        EXPECT_EQ(calls()[0], (std::vector{lockRecord(c.virtualKey, c.scanCode, true),
                                           lockRecord(c.virtualKey, c.scanCode, false)}));
        EXPECT_EQ(injectedKeysToSkip, 2) << "set, not added to";
    }
}

TEST_F(TextOutput, OtherKeysAreNotRestored)
{
    for (const unsigned key : {0x41u, unsigned(VK_INSERT), unsigned(VK_APPS), 0x1FFu}) {
        restoreLockKey(key);
    }
    restoreLockKey(0); // the default Glyphon key, Insert
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(injectedKeysToSkip, 0);
}

TEST_F(TextOutput, ZeroStandsForTheGlyphonKey)
{
    glyphonKey.set(0x800 | VK_NUMLOCK);
    restoreLockKey(0);
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0][0], lockRecord(VK_NUMLOCK, 0x45, true));
    EXPECT_EQ(injectedKeysToSkip, 2);
}

} // namespace
