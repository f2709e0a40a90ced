// The hot-key control's key table, row by row, and the lock-key echo.
#include "ui/hotkey_keys.h"

#include "engine/input_marks.h"
#include "engine/key_codes.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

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

TEST(HotkeyKeys, TheLockKeyEchoAnswersTheUsersPressOnlyAndRepeatsTheKeysScanCodeAndExtendedFlag)
{
    constexpr std::uintptr_t echo = markOf(OwnInput::lockKeyEcho);
    const InputRecord numLockUp{INPUT_KEYBOARD, VK_NUMLOCK, 0x45, KEYEVENTF_KEYUP | KEYEVENTF_EXTENDEDKEY, 0, echo};
    const InputRecord numLockDown{INPUT_KEYBOARD, VK_NUMLOCK, 0x45, KEYEVENTF_EXTENDEDKEY, 0, echo};
    const InputRecord capsLockUp{INPUT_KEYBOARD, VK_CAPITAL, 0x3A, KEYEVENTF_KEYUP, 0, echo};
    const InputRecord capsLockDown{INPUT_KEYBOARD, VK_CAPITAL, 0x3A, 0, 0, echo};
    const struct {
        const char* name;
        unsigned key;
        std::uint32_t keyFlags;
        std::uintptr_t extraInfo; // of the press being handled
        bool keyDown;             // on the desktop, as the press is handled
        std::vector<InputRecord> events;
    } rows[] = {
        // The user holds the key: it is released and pressed again, and the user's release follows.
        {"the user's press, held", VK_NUMLOCK, extended | 0x00450001, 0, true, {numLockUp, numLockDown}},
        {"the user's press, held, no extended flag", VK_CAPITAL, 0x003A0001, 0, true, {capsLockUp, capsLockDown}},
        // The user's release already arrived (keys queued): pressed and released, so it ends up.
        {"the user's press, already released", VK_CAPITAL, 0x003A0001, 0, false, {capsLockDown, capsLockUp}},
        {"another program's mark is the user's", VK_CAPITAL, 0x003A0001, 0xFF515700, true, {capsLockUp, capsLockDown}},
        {"the echo's own press", VK_NUMLOCK, extended | 0x00450001, echo, true, {}},
        {"the echo's press, the key up", VK_CAPITAL, 0x003A0001, echo, false, {}},
        {"a restore of the key intake", VK_CAPITAL, 0x003A0001, markOf(OwnInput::lockRestore), true, {}},
        {"the plug-in's text", VK_CAPITAL, 0x003A0001, markOf(OwnInput::text), true, {}},
        // Held until it repeats: only the first press switched the lock.
        {"an auto-repeat of the user's press", VK_CAPITAL, keyFlagWasDown | 0x003A0001, 0, true, {}},
        {"an auto-repeat, extended", VK_NUMLOCK, keyFlagWasDown | extended | 0x00450001, 0, true, {}},
    };
    for (const auto& row : rows) {
        InputRecord events[2];
        const unsigned count = lockKeyEcho(row.key, row.keyFlags, row.extraInfo, row.keyDown, events);
        EXPECT_EQ(std::vector<InputRecord>(events, events + count), row.events) << row.name;
    }
    // Nothing is kept from one press to the next: the same press gets the
    // same answer, however many came before and whether their echoes arrived.
    InputRecord first[2], second[2];
    ASSERT_EQ(lockKeyEcho(VK_CAPITAL, 0x003A0001, 0, true, first), 2u);
    ASSERT_EQ(lockKeyEcho(VK_CAPITAL, 0x003A0001, 0, true, second), 2u);
    EXPECT_EQ(std::vector<InputRecord>(first, first + 2), std::vector<InputRecord>(second, second + 2));
}

} // namespace
