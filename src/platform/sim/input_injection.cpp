// The input service on the simulated desktop: every injection is recorded
// as made; injected events join the end of the thread's input with their
// extra information.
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
            queueUnicodeEvent(static_cast<char16_t>(record.wScan), down, record.dwExtraInfo);
        } else {
            queueKeyEvent({record.wVk, record.wScan, (record.dwFlags & KEYEVENTF_EXTENDEDKEY) != 0}, down,
                          record.dwExtraInfo);
        }
        ++injected;
    }
    return injected;
}

std::uintptr_t messageExtraInfo()
{
    return simulatedDesktop.currentExtraInfo;
}
