// The hot-key control's key table, row by row, and the lock-key echo.
#include "ui/hotkey_keys.h"

#include "engine/key_codes.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using K = HotkeyKeyKind;

constexpr std::uint32_t alt = keyFlagAltDown;
constexpr std::uint32_t extended = keyFlagExtended;

struct KeyRow {
    unsigned virtualKey;
    bool shift;
    bool control;
    std::uint32_t keyFlags;
    HotkeyKeyAction action;
};

std::ostream& operator<<(std::ostream& os, const KeyRow& r)
{
    return os << "key 0x" << std::hex << r.virtualKey << (r.shift ? " Shift" : "") << (r.control ? " Ctrl" : "")
              << " flags 0x" << r.keyFlags;
}

TEST(HotkeyKeys, EachKeyGetsTheActionOfItsRow)
{
    const KeyRow rows[] = {
        // Backspace and Space alone go to the control; with a modifier they are recorded.
        {VK_BACK, false, false, 0x000E0001, {K::passOn, 0}},
        {VK_SPACE, false, false, 0x00390001, {K::passOn, 0}},
        {VK_BACK, false, false, alt | 0x000E0001, {K::record, 0x408}},
        {VK_BACK, true, false, 0, {K::record, 0x108}},
        {VK_SPACE, false, true, 0, {K::record, 0x220}},
        {VK_SPACE, true, true, alt, {K::record, 0x720}},
        // Enter alone moves on to OK, on the main keyboard and the keypad alike.
        {VK_RETURN, false, false, 0x001C0001, {K::moveToOk, 0}},
        {VK_RETURN, false, false, extended | 0x001C0001, {K::moveToOk, 0}},
        {VK_RETURN, false, true, 0x001C0001, {K::record, 0x20D}},
        {VK_RETURN, false, true, extended, {K::record, 0xA0D}},
        {VK_RETURN, true, false, 0, {K::record, 0x10D}},
        // Tab, Escape, Delete and the Menu key are recorded with whatever is held.
        {VK_TAB, false, false, 0x000F0001, {K::record, 0x009}},
        {VK_TAB, true, false, 0x000F0001, {K::record, 0x109}},
        {VK_ESCAPE, false, false, 0x00010001, {K::record, 0x01B}},
        {0x2E, false, false, extended | 0x00530001, {K::record, 0x82E}},
        {0x2E, false, false, 0x00530001, {K::record, 0x02E}}, // the keypad's Delete
        {VK_APPS, false, false, extended | 0x005D0001, {K::record, 0x85D}},
        {VK_APPS, true, true, alt | extended, {K::record, 0xF5D}},
        // Lock keys are echoed and then go to the control.
        {VK_CAPITAL, false, false, 0x003A0001, {K::lockKeyEcho, 0}},
        {VK_NUMLOCK, false, false, extended | 0x00450001, {K::lockKeyEcho, 0}},
        {VK_SCROLL, true, false, 0x00460001, {K::lockKeyEcho, 0}},
        // Every other key is the control's.
        {0x78, false, false, 0x00430001, {K::passOn, 0}}, // F9
        {0x41, true, true, alt, {K::passOn, 0}},
        {VK_INSERT, false, false, extended, {K::passOn, 0}},
        {VK_SHIFT, true, false, 0, {K::passOn, 0}},
        {VK_MENU, false, false, alt, {K::passOn, 0}},
        // Only bits 0-7 of wParam are the key.
        {0x100 | VK_TAB, false, false, 0, {K::record, 0x009}},
    };
    for (const KeyRow& row : rows) {
        const HotkeyKeyAction action = hotkeyKeyAction(row.virtualKey, row.shift, row.control, row.keyFlags);
        EXPECT_EQ(action.kind, row.action.kind) << row;
        EXPECT_EQ(action.code, row.action.code) << row;
    }
}

TEST(HotkeyKeys, TheCharacterOfAKeyHandledByTheSubclassIsConsumed)
{
    EXPECT_TRUE(consumesCharacterMessage({K::record, 9}));
    EXPECT_TRUE(consumesCharacterMessage({K::moveToOk, 0}));
    EXPECT_FALSE(consumesCharacterMessage({K::passOn, 0}));
    EXPECT_FALSE(consumesCharacterMessage({K::lockKeyEcho, 0}));
}

TEST(HotkeyKeys, TheLockKeyEchoAlternatesAndRepeatsTheKeysScanCodeAndExtendedFlag)
{
    lockKeyEchoPending = false;
    InputRecord events[2];
    // The user's press: a release, then a press, of the same key.
    ASSERT_EQ(lockKeyEcho(VK_NUMLOCK, extended | 0x00450001, events), 2u);
    EXPECT_TRUE(lockKeyEchoPending);
    EXPECT_EQ(events[0], (InputRecord{INPUT_KEYBOARD, VK_NUMLOCK, 0x45, KEYEVENTF_KEYUP | KEYEVENTF_EXTENDEDKEY, 0, 0}));
    EXPECT_EQ(events[1], (InputRecord{INPUT_KEYBOARD, VK_NUMLOCK, 0x45, KEYEVENTF_EXTENDEDKEY, 0, 0}));
    // The echoed press: nothing more.
    EXPECT_EQ(lockKeyEcho(VK_NUMLOCK, extended | 0x00450001, events), 0u);
    EXPECT_FALSE(lockKeyEchoPending);
    ASSERT_EQ(lockKeyEcho(VK_CAPITAL, 0x003A0001, events), 2u);
    EXPECT_EQ(events[0], (InputRecord{INPUT_KEYBOARD, VK_CAPITAL, 0x3A, KEYEVENTF_KEYUP, 0, 0}));
    EXPECT_EQ(events[1], (InputRecord{INPUT_KEYBOARD, VK_CAPITAL, 0x3A, 0, 0, 0}));
    lockKeyEchoPending = false;
}

} // namespace
