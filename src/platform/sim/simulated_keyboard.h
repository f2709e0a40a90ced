#pragma once
// The simulated keyboard's state: the thread's key state with its lock
// toggles, the desktop's, the layout in force and the layout's dead-key memory. The layouts
// themselves (what each key types, its name and scan code) are in
// simulated_layouts.h. The engine's keyboard service reads the state; the
// simulated desktop changes it as the thread takes key messages from its
// queue, as the system does.
#include <cstdint>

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

struct SimulatedKeyboard {
    SimulatedLayout layout = SimulatedLayout::us;
    std::uint8_t keyState[256] = {}; // the thread's state: bit 7 down, bit 0 toggled
    // The desktop's state, as key events arrive (before the thread takes
    // them): bit 7 down, bit 0 toggled, the lock lights of the keyboard.
    std::uint8_t desktopState[256] = {};
    char16_t storedDeadKey = 0; // the layout's dead-key memory: the accent waiting for a key
};

extern SimulatedKeyboard simulatedKeyboard;

void resetSimulatedKeyboard(SimulatedLayout layout = SimulatedLayout::us);

// The thread takes a key message: the key goes down or up, a lock key's
// toggle switches when it goes down.
void applyKeyToThreadState(unsigned virtualKey, unsigned scanCode, bool extended, bool down);

// A key event arrives on the desktop, as above for its state; answers
// whether the key was down already.
bool applyKeyToDesktopState(unsigned virtualKey, bool down);
