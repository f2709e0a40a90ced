#include "engine/input_injection.h"

#include "engine/key_codes.h"
#include "platform/sim/recorded_input.h"

std::vector<std::vector<InputRecord>> recordedInput;

unsigned sendInput(unsigned count, const InputRecord* records)
{
    recordedInput.emplace_back(records, records + count);
    return count;
}

std::u16string recordedText()
{
    std::u16string text;
    for (const auto& call : recordedInput) {
        for (const InputRecord& record : call) {
            if ((record.dwFlags & (KEYEVENTF_UNICODE | KEYEVENTF_KEYUP)) == KEYEVENTF_UNICODE) {
                text.push_back(static_cast<char16_t>(record.wScan));
            }
        }
    }
    return text;
}

void clearRecordedInput()
{
    recordedInput.clear();
}
