#pragma once
// The engine's input service: the system's SendInput with keyboard records
// and the extra information of the message being handled. Injected events
// join the end of the thread's input and come back through the message hook
// later, never re-entrantly. The same service holds the plug-in's delivery
// window (engine/delivery_window.h).
#include <cstdint>

// One injected key event: the system's INPUT record with its KEYBDINPUT body.
struct InputRecord {
    std::uint32_t type = 1; // INPUT_KEYBOARD
    std::uint16_t wVk = 0;
    std::uint16_t wScan = 0;
    std::uint32_t dwFlags = 0;
    std::uint32_t time = 0;
    std::uintptr_t dwExtraInfo = 0;

    friend bool operator==(const InputRecord&, const InputRecord&) = default;
};

// Injects the records in order as one call; answers how many were injected.
unsigned sendInput(unsigned count, const InputRecord* records);

// The extra information of the message the thread took last, the one being
// handled (GetMessageExtraInfo): an injected key event's dwExtraInfo.
std::uintptr_t messageExtraInfo();
