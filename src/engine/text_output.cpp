#include "engine/text_output.h"

#include "engine/delivery_queue.h"
#include "engine/delivery_window.h"
#include "engine/input_marks.h"
#include "engine/key_codes.h"
#include "engine/keyboard.h"
#include "settings/settings.h"

#include <cstddef>
#include <vector>

namespace {

bool isLockKey(unsigned virtualKey)
{
    return virtualKey == VK_CAPITAL || virtualKey == VK_NUMLOCK || virtualKey == VK_SCROLL;
}

// The thread's toggle of one key, switched; the desktop's stays.
void switchThreadToggle(unsigned virtualKey)
{
    std::uint8_t state[256];
    if (!getKeyboardState(state)) return;
    state[virtualKey & 0xFF] ^= 0x01;
    setKeyboardState(state);
}

// A text typed while no window has the focus, injected as Unicode key
// events: it goes wherever the system sends keys.
void injectText(const char16_t* units, std::size_t count)
{
    // Kept from call to call: the records are written afresh before each use,
    // and the injection neither keeps them nor calls back.
    constexpr std::size_t unitsInPlace = 64;
    static InputRecord inPlace[2 * unitsInPlace];
    std::vector<InputRecord> longer;
    InputRecord* records = inPlace;
    if (count > unitsInPlace) {
        longer.resize(2 * count);
        records = longer.data();
    }
    const std::uintptr_t mark = markOf(OwnInput::text);
    for (std::size_t i = 0; i < count; ++i) {
        records[2 * i] = keyRecord(0, units[i], KEYEVENTF_UNICODE, mark);
        records[2 * i + 1] = keyRecord(0, units[i], KEYEVENTF_UNICODE | KEYEVENTF_KEYUP, mark);
    }
    sendInput(static_cast<unsigned>(2 * count), records);
}

} // namespace

std::u16string* textRecording = nullptr;

void sendText(const std::u16string& text)
{
    if (textRecording != nullptr) {
        *textRecording += text;
        return;
    }
    if (text.empty()) {
        return;
    }
    const WindowHandle target = keyboardFocus();
    if (target == nullptr) {
        injectText(text.data(), text.size());
        return;
    }
    queueText(target, text);
}

void restoreLockKey(unsigned virtualKey)
{
    const unsigned key = virtualKey == 0 ? static_cast<unsigned>(glyphonKey.get() & 0xFF) : virtualKey & 0xFF;
    if (!isLockKey(key)) {
        return;
    }
    // The keys already waiting are taken under the thread's state: put back
    // now, the lock is as it was for them.
    switchThreadToggle(key);
    const auto scanCode = static_cast<std::uint16_t>(mapVirtualKey(key, MAPVK_VK_TO_VSC));
    InputRecord records[2];
    lockKeyTap(key, scanCode, 0, getAsyncKeyState(static_cast<int>(key)) < 0, markOf(OwnInput::lockRestore), records);
    if (!lockKeyTapSwitched(records, sendInput(2, records))) {
        // The desktop's lock stays switched: the thread's follows it again.
        switchThreadToggle(key);
    }
}

void restoreArrived(unsigned virtualKey)
{
    if (isLockKey(virtualKey & 0xFF)) {
        switchThreadToggle(virtualKey);
    }
}
