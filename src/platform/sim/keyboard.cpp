// The engine's keyboard service on the simulated keyboard.
#include "engine/keyboard.h"

#include "platform/sim/simulated_layouts.h"

#include <algorithm>
#include <cstring>

short getKeyState(int virtualKey)
{
    if (virtualKey < 0 || virtualKey > 0xFF) return 0;
    const std::uint8_t state = simulatedKeyboard.keyState[virtualKey];
    return static_cast<short>(((state & 0x80) ? 0xFF80 : 0) | (state & 0x01));
}

bool getKeyboardState(std::uint8_t keyState[256])
{
    std::memcpy(keyState, simulatedKeyboard.keyState, 256);
    return true;
}

bool setKeyboardState(const std::uint8_t keyState[256])
{
    std::memcpy(simulatedKeyboard.keyState, keyState, 256);
    return true;
}

short getAsyncKeyState(int virtualKey)
{
    if (virtualKey < 0 || virtualKey > 0xFF) return 0;
    return static_cast<short>((simulatedKeyboard.desktopState[virtualKey] & 0x80) ? 0x8000 : 0);
}

int toUnicode(unsigned virtualKey, unsigned, const std::uint8_t keyState[256], char16_t* buffer, int bufferSize,
              unsigned)
{
    return translateKey(virtualKey, keyState, buffer, bufferSize);
}

int getKeyNameText(std::int32_t keyFlags, char16_t* buffer, int bufferSize)
{
    if (buffer == nullptr || bufferSize <= 0) return 0;
    const auto flags = static_cast<std::uint32_t>(keyFlags);
    const std::u16string name = simulatedKeyName((flags >> 16) & 0xFF, (flags & (1u << 24)) != 0);
    // Cut to the buffer, with room for the terminating zero.
    const int length = std::min(static_cast<int>(name.size()), bufferSize - 1);
    std::copy_n(name.begin(), length, buffer);
    buffer[length] = 0;
    return length;
}

unsigned mapVirtualKey(unsigned code, unsigned mapType)
{
    return mapType == 0 ? simulatedScanCode(code) : 0;
}
