// The engine's keyboard service: the system's key state and translation.
#include "engine/keyboard.h"

#include <windows.h>

short getKeyState(int virtualKey)
{
    return GetKeyState(virtualKey);
}

bool getKeyboardState(std::uint8_t keyState[256])
{
    return GetKeyboardState(keyState) != FALSE;
}

bool setKeyboardState(const std::uint8_t keyState[256])
{
    return SetKeyboardState(const_cast<BYTE*>(keyState)) != FALSE;
}

short getAsyncKeyState(int virtualKey)
{
    return GetAsyncKeyState(virtualKey);
}

int toUnicode(unsigned virtualKey, unsigned scanCode, const std::uint8_t keyState[256], char16_t* buffer, int bufferSize,
              unsigned flags)
{
    return ToUnicode(virtualKey, scanCode, keyState, reinterpret_cast<LPWSTR>(buffer), bufferSize, flags);
}

int getKeyNameText(std::int32_t keyFlags, char16_t* buffer, int bufferSize)
{
    return GetKeyNameTextW(keyFlags, reinterpret_cast<LPWSTR>(buffer), bufferSize);
}

unsigned mapVirtualKey(unsigned code, unsigned mapType)
{
    return MapVirtualKeyW(code, mapType);
}
