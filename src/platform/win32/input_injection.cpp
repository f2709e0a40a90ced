// The engine's input service: the system's SendInput and GetMessageExtraInfo.
#include "engine/input_injection.h"

#include <windows.h>

#include <vector>

unsigned sendInput(unsigned count, const InputRecord* records)
{
    std::vector<INPUT> inputs(count);
    for (unsigned i = 0; i < count; ++i) {
        INPUT& input = inputs[i];
        input = INPUT{};
        input.type = records[i].type;
        input.ki.wVk = records[i].wVk;
        input.ki.wScan = records[i].wScan;
        input.ki.dwFlags = records[i].dwFlags;
        input.ki.time = records[i].time;
        input.ki.dwExtraInfo = records[i].dwExtraInfo;
    }
    return SendInput(count, inputs.data(), sizeof(INPUT));
}

std::uintptr_t messageExtraInfo()
{
    return static_cast<std::uintptr_t>(GetMessageExtraInfo());
}
