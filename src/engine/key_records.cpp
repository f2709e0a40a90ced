#include "engine/key_records.h"

#include "engine/key_codes.h"

InputRecord keyRecord(std::uint16_t virtualKey, std::uint16_t scanCode, std::uint32_t flags, std::uintptr_t extraInfo)
{
    InputRecord record;
    record.type = INPUT_KEYBOARD;
    record.wVk = virtualKey;
    record.wScan = scanCode;
    record.dwFlags = flags;
    record.dwExtraInfo = extraInfo;
    return record;
}

void lockKeyTap(unsigned virtualKey, std::uint16_t scanCode, std::uint32_t flags, bool keyDown,
                std::uintptr_t extraInfo, InputRecord (&records)[2])
{
    const auto key = static_cast<std::uint16_t>(virtualKey & 0xFF);
    const InputRecord press = keyRecord(key, scanCode, flags, extraInfo);
    const InputRecord release = keyRecord(key, scanCode, flags | KEYEVENTF_KEYUP, extraInfo);
    records[0] = keyDown ? release : press;
    records[1] = keyDown ? press : release;
}

bool lockKeyTapSwitched(const InputRecord (&records)[2], unsigned injected)
{
    const unsigned pressAt = (records[0].dwFlags & KEYEVENTF_KEYUP) != 0 ? 1 : 0;
    return injected > pressAt;
}
