// Injection on the simulated desktop: every call is recorded as made, and
// its events join the end of the thread's input.
#include "engine/input_injection.h"

#include "engine/key_codes.h"
#include "platform/sim/simulated_desktop.h"

unsigned sendInput(unsigned count, const InputRecord* records)
{
    simulatedDesktop.injections.emplace_back(records, records + count);
    unsigned injected = 0;
    for (unsigned i = 0; i < count; ++i) {
        const InputRecord& record = records[i];
        if (record.type != INPUT_KEYBOARD) continue;
        const bool down = (record.dwFlags & KEYEVENTF_KEYUP) == 0;
        if (record.dwFlags & KEYEVENTF_UNICODE) {
            queueUnicodeEvent(static_cast<char16_t>(record.wScan), down);
        } else {
            queueKeyEvent({record.wVk, record.wScan, (record.dwFlags & KEYEVENTF_EXTENDEDKEY) != 0}, down);
        }
        ++injected;
    }
    return injected;
}
