#include "engine/input_injection.h"

#include "engine/key_codes.h"
#include "platform/sim/recorded_input.h"

std::vector<std::vector<InputRecord>> recordedInput;
std::vector<std::u16string> recordedPosts;

namespace {

std::u16string typedSoFar;

} // namespace

unsigned sendInput(unsigned count, const InputRecord* records)
{
    recordedInput.emplace_back(records, records + count);
    for (unsigned i = 0; i < count; ++i) {
        if ((records[i].dwFlags & (KEYEVENTF_UNICODE | KEYEVENTF_KEYUP)) == KEYEVENTF_UNICODE) {
            typedSoFar.push_back(static_cast<char16_t>(records[i].wScan));
        }
    }
    return count;
}

unsigned postCharacters(const char16_t* units, unsigned count)
{
    recordedPosts.emplace_back(units, units + count);
    typedSoFar.append(units, count);
    return count;
}

// No messages are taken: nothing is ever the plug-in's own.
std::uintptr_t messageExtraInfo()
{
    return 0;
}

std::u16string recordedText()
{
    return typedSoFar;
}

void clearRecordedInput()
{
    recordedInput.clear();
    recordedPosts.clear();
    typedSoFar.clear();
}
