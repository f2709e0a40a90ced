#include "engine/delivery_window.h"
#include "engine/input_injection.h"

#include "engine/key_codes.h"
#include "platform/sim/recorded_input.h"

std::vector<std::vector<InputRecord>> recordedInput;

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

// No window to deliver to: every text is injected, and so recorded.
bool createDeliveryWindow(DeliveryArrived) { return false; }
void destroyDeliveryWindow() {}
bool postToDeliveryWindow() { return false; }
WindowHandle keyboardFocus() { return nullptr; }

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
    typedSoFar.clear();
}
