#include "engine/text_output.h"

#include "engine/input_injection.h"
#include "engine/key_codes.h"
#include "engine/keyboard.h"
#include "settings/settings.h"

#include <cstddef>
#include <vector>

std::int32_t injectedKeysToSkip = 0;

namespace {

InputRecord keyRecord(std::uint16_t virtualKey, std::uint16_t scanCode, std::uint32_t flags)
{
    InputRecord record;
    record.type = INPUT_KEYBOARD;
    record.wVk = virtualKey;
    record.wScan = scanCode;
    record.dwFlags = flags;
    return record;
}

bool isLockKey(unsigned virtualKey)
{
    return virtualKey == VK_CAPITAL || virtualKey == VK_NUMLOCK || virtualKey == VK_SCROLL;
}

} // namespace

void sendText(const std::u16string& text)
{
    if (text.empty()) {
        return;
    }
    // The records of a definition's text fit in place; only a longer text
    // has its own storage. Either way it is one injection.
    // Kept from call to call: the records are written afresh before each use,
    // and the injection neither keeps them nor calls back.
    constexpr std::size_t unitsInPlace = 64;
    static InputRecord inPlace[2 * unitsInPlace];
    std::vector<InputRecord> longer;
    InputRecord* records = inPlace;
    if (text.size() > unitsInPlace) {
        longer.resize(2 * text.size());
        records = longer.data();
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        records[2 * i] = keyRecord(0, text[i], KEYEVENTF_UNICODE);
        records[2 * i + 1] = keyRecord(0, text[i], KEYEVENTF_UNICODE | KEYEVENTF_KEYUP);
    }
    sendInput(static_cast<unsigned>(2 * text.size()), records);
}

void restoreLockKey(unsigned virtualKey)
{
    const unsigned key = virtualKey == 0 ? static_cast<unsigned>(glyphonKey.get() & 0xFF) : virtualKey & 0xFF;
    if (!isLockKey(key)) {
        return;
    }
    const auto scanCode = static_cast<std::uint16_t>(mapVirtualKey(key, MAPVK_VK_TO_VSC));
    // Set before injecting: the two events reach the hook later, as the next two key messages.
    injectedKeysToSkip = 2;
    const InputRecord records[2] = {
        keyRecord(static_cast<std::uint16_t>(key), scanCode, KEYEVENTF_KEYUP),
        keyRecord(static_cast<std::uint16_t>(key), scanCode, 0),
    };
    sendInput(2, records);
}
