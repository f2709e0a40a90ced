/*
 * Builds keyboard input records and injects them with SendInput in two ways. The free functions
 * inject one event or one press and release and pump messages after it, so each key is handled
 * before the next. QueuedKeys gathers records first and injects them in one call, so its keys pile
 * up in the queue. Both find a character's key through VkKeyScanW and share keyInput for the
 * records.
 */
#include "keyboard_typing.h"

#include <gtest/gtest.h>

#include "message_pump.h"

namespace {

bool isExtended(WORD virtualKey)
{
    switch (virtualKey) {
    case VK_INSERT: case VK_DELETE: case VK_HOME: case VK_END: case VK_PRIOR: case VK_NEXT:
    case VK_LEFT: case VK_UP: case VK_RIGHT: case VK_DOWN: case VK_APPS: case VK_NUMLOCK:
    case VK_RCONTROL: case VK_RMENU:
        return true;
    default:
        return false;
    }
}

} // namespace

INPUT keyInput(WORD virtualKey, bool release)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = (release ? KEYEVENTF_KEYUP : 0) | (isExtended(virtualKey) ? KEYEVENTF_EXTENDEDKEY : 0);
    return input;
}

void sendKey(WORD virtualKey, bool release)
{
    INPUT input = keyInput(virtualKey, release);
    EXPECT_EQ(SendInput(1, &input, sizeof input), 1u);
    pumpUntilQuiet();
}

void tap(WORD virtualKey)
{
    sendKey(virtualKey, false);
    sendKey(virtualKey, true);
}

void tapMarked(WORD virtualKey, ULONG_PTR extraInfo)
{
    // Press and release go in together, so no message is pumped between them, unlike in tap.
    INPUT events[2] = {keyInput(virtualKey, false), keyInput(virtualKey, true)};
    for (INPUT& event : events) event.ki.dwExtraInfo = extraInfo;
    SendInput(2, events, sizeof(INPUT));
    pumpUntilQuiet();
}

void typeCharacters(const std::wstring& characters)
{
    for (const wchar_t character : characters) {
        const SHORT key = VkKeyScanW(character);
        ASSERT_NE(key, -1) << "no key types " << static_cast<int>(character);
        // The low byte is the virtual key and bit 0x100 means Shift: on the US layout 'A' gives
        // 0x141, so Shift goes down, key 0x41 is tapped and Shift comes up.
        const bool shift = (key & 0x100) != 0;
        if (shift) sendKey(VK_SHIFT, false);
        tap(static_cast<WORD>(key & 0xFF));
        if (shift) sendKey(VK_SHIFT, true);
    }
}

void releaseModifiers()
{
    for (const WORD key : {VK_SHIFT, VK_CONTROL, VK_MENU}) {
        // A negative state means the key is down; releasing only those keeps stray key-up events
        // out of the queue.
        if (GetKeyState(key) < 0) sendKey(key, true);
    }
}

QueuedKeys& QueuedKeys::tap(WORD virtualKey)
{
    events.push_back(keyInput(virtualKey, false));
    events.push_back(keyInput(virtualKey, true));
    return *this;
}

QueuedKeys& QueuedKeys::characters(const std::wstring& characters)
{
    for (const wchar_t character : characters) {
        const SHORT key = VkKeyScanW(character);
        EXPECT_NE(key, -1) << "no key types " << static_cast<int>(character);
        const bool shift = (key & 0x100) != 0;
        if (shift) events.push_back(keyInput(VK_SHIFT, false));
        tap(static_cast<WORD>(key & 0xFF));
        if (shift) events.push_back(keyInput(VK_SHIFT, true));
    }
    return *this;
}

void QueuedKeys::send()
{
    EXPECT_EQ(SendInput(static_cast<UINT>(events.size()), events.data(), sizeof(INPUT)), events.size());
    // Emptied so that the same object can gather a new batch without sending the old one again.
    events.clear();
    pumpUntilQuiet();
}
