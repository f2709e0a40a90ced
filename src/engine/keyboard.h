#pragma once
// The engine's keyboard translation service, with the calling conventions of
// the system's calls: the thread's key state (GetKeyState, GetKeyboardState,
// SetKeyboardState), the desktop's (GetAsyncKeyState), key translation under
// the current layout with its dead-key memory (ToUnicode), key names
// (GetKeyNameTextW) and scan codes (MapVirtualKeyW).
//
// The thread's state follows the key messages as the thread takes them from
// its queue; the desktop's follows the key events as they arrive, before the
// thread has taken them: with keys waiting, the two differ.
#include <cstdint>

// Negative while the key is down; bit 0 set while it is toggled on.
short getKeyState(int virtualKey);

// The 256 bytes of the thread's key state: bit 7 down, bit 0 toggled.
bool getKeyboardState(std::uint8_t keyState[256]);

// Replaces the thread's key state (the desktop's stays as it is).
bool setKeyboardState(const std::uint8_t keyState[256]);

// Negative while the key is down on the desktop, every event that has
// arrived counted, also those the thread has not taken yet.
short getAsyncKeyState(int virtualKey);

// Units written to buffer; negative for a dead key (stored for the next key);
// 0 when the key yields no character.
int toUnicode(unsigned virtualKey, unsigned scanCode, const std::uint8_t keyState[256], char16_t* buffer,
              int bufferSize, unsigned flags);

// The key's name in the current layout (the scan code and extended bit of
// the key flags select it); 0 when it has none.
int getKeyNameText(std::int32_t keyFlags, char16_t* buffer, int bufferSize);

unsigned mapVirtualKey(unsigned code, unsigned mapType);
