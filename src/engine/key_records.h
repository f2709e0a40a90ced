#pragma once
// The key event records the plug-in injects, built without injecting them.
// Pure, in the foundation: it calls no platform service (of the injection it
// takes only the record's type), so the services may use it.
#include <cstdint>

#include "engine/input_injection.h"

// One keyboard event: a virtual key (0 with KEYEVENTF_UNICODE, the unit in
// scanCode), its flags and the mark of the injection in extraInfo.
InputRecord keyRecord(std::uint16_t virtualKey, std::uint16_t scanCode, std::uint32_t flags, std::uintptr_t extraInfo);

// A press and a release of a lock key that switch its lock once and leave
// the key as it is on the desktop: released and pressed again while it is
// held (the user's release follows), pressed and released when it is up.
// flags: KEYEVENTF_EXTENDEDKEY or 0; extraInfo: the mark of the injection.
void lockKeyTap(unsigned virtualKey, std::uint16_t scanCode, std::uint32_t flags, bool keyDown,
                std::uintptr_t extraInfo, InputRecord (&records)[2]);

// Whether the press of such a tap was among the first `injected` records,
// that is, whether the desktop's lock was switched.
bool lockKeyTapSwitched(const InputRecord (&records)[2], unsigned injected);
