#pragma once
// The engine's keyboard translation service, with the calling conventions of
// the system's calls: the thread's key state (GetKeyState, GetKeyboardState),
// key translation under the current layout with its dead-key memory
// (ToUnicode), key names (GetKeyNameTextW) and scan codes (MapVirtualKeyW).
#include <cstdint>

// Negative while the key is down; bit 0 set while it is toggled on.
short getKeyState(int virtualKey);

// The 256 bytes of the thread's key state: bit 7 down, bit 0 toggled.
bool getKeyboardState(std::uint8_t keyState[256]);

// Units written to buffer; negative for a dead key (stored for the next key);
// 0 when the key yields no character.
int toUnicode(unsigned virtualKey, unsigned scanCode, const std::uint8_t keyState[256], char16_t* buffer,
              int bufferSize, unsigned flags);

// The key's name in the current layout (the scan code and extended bit of
// the key flags select it); 0 when it has none.
int getKeyNameText(std::int32_t keyFlags, char16_t* buffer, int bufferSize);

unsigned mapVirtualKey(unsigned code, unsigned mapType);
