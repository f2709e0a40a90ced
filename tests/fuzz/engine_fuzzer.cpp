// The engine driven by a person at the simulated keyboard (presses, releases,
// auto-repeats, posted and peeked messages), with the shipped definitions.
// Every message the hook sees is checked against the key intake's state
// table; the checks, in the table's terms (Idle: no sequence; Waiting: a
// sequence with nothing typed; Collecting: a sequence with typed keys):
//   - a message is consumed (rewritten to WM_NULL, hook result 0, the next
//     hook not called) or passed (unchanged, the next hook called), never both;
//   - a message only peeked at passes, and changes nothing;
//   - a context-menu message is consumed exactly while a sequence runs or one
//     is owed to a Menu key of a sequence; consuming it pays the debt;
//   - characters typed by the engine (VK_PACKET) pass and change nothing;
//   - while keys of a lock restore are owed, a key passes and pays one; the
//     count never goes below 0;
//   - Idle: the Glyphon key's press is consumed and gives Waiting; its
//     release passes (consumed only when typed text was left, which it
//     clears); any other key passes;
//   - Waiting or Collecting: other keys' releases and auto-repeats are
//     consumed and change nothing; their fresh presses are consumed; the
//     Glyphon key's release is consumed and changes nothing;
//   - Waiting: the Glyphon key pressed again passes and gives Idle (no
//     sequence runs after the Glyphon key pressed twice);
//   - Collecting: the Glyphon key's press is consumed and gives Waiting;
//   - other messages pass unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

#include "definitions/definitions_table.h"
#include "engine/input_injection.h"
#include "engine/input_marks.h"
#include "engine/key_codes.h"
#include "engine/key_intake.h"
#include "engine/keyboard.h"
#include "engine/text_output.h"
#include "fuzz_host.h"
#include "platform/sim/simulated_desktop.h"
#include "platform/sim/simulated_hook_chain.h"
#include "settings/settings.h"

namespace {

struct EngineSnapshot {
    bool active;
    std::string typed;
    bool own; // the message being taken is the plug-in's own injected input
    bool suppress;
};

EngineSnapshot snapshot()
{
    return {sequenceActive, typedSequence, ownInputOf(messageExtraInfo()).has_value(), suppressContextMenu};
}

[[noreturn]] void fail(const char* what, const HookMessage& message)
{
    std::cerr << "engine fuzzer: " << what << " (message 0x" << std::hex << message.message << ", key 0x"
              << message.wParam << ", flags 0x" << static_cast<std::uint32_t>(message.lParam) << ")\n";
    std::abort();
}

void require(bool condition, const char* what, const HookMessage& message)
{
    if (!condition) fail(what, message);
}

bool isKeyMessage(std::uint32_t message)
{
    return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_SYSKEYDOWN || message == WM_SYSKEYUP;
}

std::uint64_t eventKeyCode(const HookMessage& message)
{
    const auto flags = static_cast<std::uint32_t>(message.lParam);
    std::uint64_t code = message.wParam & 0xFF;
    if (getKeyState(VK_SHIFT) < 0) code |= hotkeyShift;
    if (getKeyState(VK_CONTROL) < 0) code |= hotkeyControl;
    if (flags & keyFlagAltDown) code |= hotkeyAlt;
    if (flags & keyFlagExtended) code |= hotkeyExtended;
    return code;
}

void checkKeyMessage(const EngineSnapshot& before, const HookMessage& original, bool consumed)
{
    const EngineSnapshot after = snapshot();
    const bool unchanged = after.active == before.active && after.typed == before.typed;
    if ((original.wParam & 0xFF) == VK_PACKET) {
        require(!consumed && unchanged, "typed character taken", original);
        return;
    }
    if (before.own) {
        require(!consumed && unchanged, "the plug-in's own key examined", original);
        return;
    }
    const auto flags = static_cast<std::uint32_t>(original.lParam);
    const bool release = (flags & keyFlagReleased) != 0;
    const bool fresh = (flags & (keyFlagReleased | keyFlagWasDown)) == 0;
    const bool glyphon = eventKeyCode(original) == glyphonKey.get();
    if (!before.active) {
        if (glyphon && !release) {
            require(consumed && after.active && after.typed.empty(), "Idle: Glyphon key press", original);
        } else if (glyphon) {
            require(consumed == !before.typed.empty() && !after.active && after.typed.empty(),
                    "Idle: Glyphon key release", original);
        } else {
            require(!consumed && unchanged, "Idle: other key", original);
        }
        return;
    }
    if (!glyphon) {
        require(consumed, "sequence: key not consumed", original);
        if (!fresh) require(unchanged, "sequence: release or repeat changed the sequence", original);
    } else if (release) {
        require(consumed && unchanged, "sequence: Glyphon key release", original);
    } else if (before.typed.empty()) {
        require(!consumed && !after.active, "Waiting: Glyphon key pressed twice", original);
    } else {
        require(consumed && after.active && after.typed.empty(), "Collecting: Glyphon key press", original);
    }
}

std::intptr_t checkingHook(int code, std::uintptr_t removalFlag, HookMessage& message)
{
    const EngineSnapshot before = snapshot();
    const HookMessage original = message;
    const std::uint64_t callsBefore = nextHookCalls;
    const std::intptr_t result = keyboardMessageHook(code, removalFlag, message);
    const bool passed = nextHookCalls != callsBefore;
    if (passed) {
        require(message.message == original.message, "passed message changed", original);
    } else {
        require(message.message == WM_NULL && result == 0, "consumed message not WM_NULL", original);
    }
    if (code != HC_ACTION || removalFlag != PM_REMOVE) {
        const EngineSnapshot after = snapshot();
        require(passed && after.active == before.active && after.typed == before.typed, "peeked message examined",
                original);
    } else if (original.message == WM_CONTEXTMENU) {
        require(passed == !(before.active || before.suppress), "context menu", original);
        if (!passed) require(!suppressContextMenu, "context menu debt kept", original);
    } else if (isKeyMessage(original.message)) {
        checkKeyMessage(before, original, !passed);
    } else {
        require(passed, "other message consumed", original);
    }
    return result;
}

const unsigned keys[] = {
    'A', 'E', 'I', 'O', 'S', 'N', 'C', 'X', '2', '3', '6', '9', '0', 0xDE /* ' */, 0xC0 /* ` */, 0xBD /* - */,
    0xBB /* = */, 0xBE /* . */, 0xBC /* , */, 0xBF /* / */, 0xBA /* ; */, 0xDB, 0xDD, 0xDC, VK_SPACE, VK_RETURN,
    VK_BACK, VK_TAB, VK_ESCAPE, VK_SHIFT, VK_CONTROL, VK_MENU, VK_INSERT, 0x2E /* Delete */, VK_CAPITAL,
    VK_NUMLOCK, VK_SCROLL, VK_APPS, VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, 0x78 /* F9 */, 0x79 /* F10 */, 0x60, 0x61,
    0x65, 0x69, 0x6B /* keypad + */, 0x6D /* keypad - */,
};
constexpr std::size_t keyCount = sizeof keys / sizeof keys[0];

const std::uint64_t glyphonKeys[] = {defaultGlyphonKey, VK_CAPITAL, VK_APPS, 0x92D /* Shift+Insert */, 0x78, 0x42D,
                                     0x2D /* keypad Insert */, 0};

SimulatedKey keyAt(std::uint8_t index)
{
    if (index == 0xFF) return SimulatedKey{VK_INSERT, simulatedScanCode(VK_INSERT), false}; // the keypad's Insert
    return standardKey(keys[index % keyCount]);
}

void resetEngineAndSettings()
{
    resetEngine();
    resetSettings();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    useShippedDefinitions();
    if (size < 2) return 0;
    resetEngineAndSettings();
    resetSimulatedDesktop(data[1] & 1 ? SimulatedLayout::usInternational : SimulatedLayout::us);
    glyphonKey.set(glyphonKeys[data[0] % (sizeof glyphonKeys / sizeof glyphonKeys[0])]);
    simulatedDesktop.hook = checkingHook;

    for (std::size_t i = 2; i + 1 < size; i += 2) {
        const std::uint8_t argument = data[i + 1];
        switch (data[i] % 10) {
        case 0: case 1: case 2: case 3:
            pressKey(keyAt(argument));
            break;
        case 4: case 5:
            releaseKey(keyAt(argument));
            break;
        case 6:
            holdKey(keyAt(argument), 1 + argument % 3);
            break;
        case 7:
            simulatedDesktop.postedMessages.push_back({WM_CONTEXTMENU, 0, -1});
            pumpMessages();
            break;
        case 8: {
            // Any message, with key flags drawn from the input.
            const std::uint32_t flags = static_cast<std::uint32_t>(argument) * 0x01010101u;
            simulatedDesktop.postedMessages.push_back(
                {static_cast<std::uint32_t>(0xFE + argument % 10), keys[argument % keyCount], static_cast<std::intptr_t>(flags)});
            pumpMessages();
            break;
        }
        default:
            queueKeyEvent(keyAt(argument), true);
            peekMessage();
            pumpMessages();
            break;
        }
    }
    for (unsigned key = 0; key < 256; ++key) {
        if (simulatedKeyboard.desktopState[key] & 0x80) releaseKey(standardKey(key));
    }
    return 0;
}
