#pragma once
// The simulated keyboard's layouts (US, and US International with dead keys)
// and its physical keys: what a key types under a key state, its name and
// scan code, and the key that types a character.
#include <cstdint>
#include <string>

#include "platform/sim/simulated_keyboard.h"

// The key that sends this virtual key on a standard keyboard (left Shift,
// Ctrl and Alt; the separate block for Insert, arrows and the like).
SimulatedKey standardKey(unsigned virtualKey);

// The layout's translation of a key under a key state, with the calling
// convention of the system's ToUnicode (flags 0: uses the dead-key memory).
int translateKey(unsigned virtualKey, const std::uint8_t keyState[256], char16_t* buffer, int bufferSize);

// The key's name for a scan code and extended flag; empty when it has none.
std::u16string simulatedKeyName(unsigned scanCode, bool extended);

// The scan code of a virtual key; 0 when the layout has none.
unsigned simulatedScanCode(unsigned virtualKey);

// The key of the US layout that types a character, and whether Shift is
// needed for it; false when no single key does.
bool keyForCharacter(char16_t character, SimulatedKey& key, bool& shift);
