#pragma once
// The simulated keyboard: the thread's key state with its lock toggles, two
// layouts (US, and US International with dead keys) with the layout's
// dead-key memory, key names and scan codes. The engine's keyboard service
// reads it; the simulated desktop changes it as the thread takes key
// messages from its queue, as the system does.
#include <cstdint>
#include <string>

enum class SimulatedLayout {
    us,
    // ' acute, Shift+' diaeresis, ` grave, Shift+` tilde, Shift+6 circumflex: dead keys.
    usInternational,
};

// A physical key: the virtual key it sends, its scan code and whether it is
// an extended key (the separate block's Insert is; the keypad's is not).
struct SimulatedKey {
    unsigned virtualKey = 0;
    unsigned scanCode = 0;
    bool extended = false;
};

// The key that sends this virtual key on a standard keyboard (left Shift,
// Ctrl and Alt; the separate block for Insert, arrows and the like).
SimulatedKey standardKey(unsigned virtualKey);

struct SimulatedKeyboard {
    SimulatedLayout layout = SimulatedLayout::us;
    std::uint8_t keyState[256] = {}; // the thread's state: bit 7 down, bit 0 toggled
    char16_t storedDeadKey = 0;      // the layout's dead-key memory: the accent waiting for a key
};

extern SimulatedKeyboard simulatedKeyboard;

void resetSimulatedKeyboard(SimulatedLayout layout = SimulatedLayout::us);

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

// The thread takes a key message: the key goes down or up, a lock key's
// toggle switches when it goes down.
void applyKeyToThreadState(unsigned virtualKey, unsigned scanCode, bool extended, bool down);
