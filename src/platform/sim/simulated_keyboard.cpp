#include "platform/sim/simulated_keyboard.h"

#include "engine/key_codes.h"

SimulatedKeyboard simulatedKeyboard;

namespace {

// The left and right forms of the three modifiers, which the thread's state
// keeps beside the generic key.
unsigned sidedModifier(unsigned virtualKey, unsigned scanCode, bool extended)
{
    switch (virtualKey) {
    case VK_SHIFT: return scanCode == 0x36 ? 0xA1 : 0xA0;
    case VK_CONTROL: return extended ? 0xA3 : 0xA2;
    case VK_MENU: return extended ? 0xA5 : 0xA4;
    default: return 0;
    }
}

} // namespace

void resetSimulatedKeyboard(SimulatedLayout layout)
{
    simulatedKeyboard = SimulatedKeyboard{};
    simulatedKeyboard.layout = layout;
}

void applyKeyToThreadState(unsigned virtualKey, unsigned scanCode, bool extended, bool down)
{
    auto& state = simulatedKeyboard.keyState;
    const unsigned key = virtualKey & 0xFF;
    const unsigned sided = sidedModifier(key, scanCode, extended);
    if (down) {
        if ((state[key] & 0x80) == 0) {
            state[key] ^= 0x01;
        }
        state[key] |= 0x80;
        if (sided != 0) state[sided] |= 0x80;
        return;
    }
    if (sided != 0) {
        state[sided] &= 0x7F;
        // The generic key stays down while the other side is held.
        const unsigned other = sided ^ 1;
        if ((state[other] & 0x80) != 0) return;
    }
    state[key] &= 0x7F;
}

bool applyKeyToDesktopState(unsigned virtualKey, bool down)
{
    std::uint8_t& state = simulatedKeyboard.desktopState[virtualKey & 0xFF];
    const bool wasDown = (state & 0x80) != 0;
    if (down && !wasDown) state ^= 0x01;
    state = static_cast<std::uint8_t>(down ? (state | 0x80) : (state & 0x7F));
    return wasDown;
}
