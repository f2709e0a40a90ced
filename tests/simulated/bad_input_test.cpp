// Key messages of every kind, in any order, never crash the engine and never
// leave its state outside the dispatcher's three states.
#include "engine/key_codes.h"
#include "engine/key_intake.h"
#include "engine/text_output.h"
#include "platform/sim/simulated_desktop.h"
#include "support/engine_state.h"
#include "support/simulated_desktop_test.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace {

using nlohmann::json;

class BadInput : public SimulatedDesktopTest {
protected:
    void SetUp() override { start(SimulatedLayout::usInternational); }
};

// Idle never holds typed text.
void expectConsistentState()
{
    ASSERT_TRUE(sequenceActive || typedSequence.empty());
}

// What the engine typed and injected is dropped from time to time: the runs are long.
void dropOutput()
{
    if (simulatedDesktop.injections.size() > 1000) simulatedDesktop.injections.clear();
    if (simulatedDesktop.deliveredTexts.size() > 1000) simulatedDesktop.deliveredTexts.clear();
    simulatedDesktop.postedMessages.clear();
    simulatedDesktop.input.clear();
}

TEST_F(BadInput, RandomKeyMessages)
{
    std::mt19937_64 random(3);
    const std::uint64_t settings[] = {2093, VK_CAPITAL, 0x800 | VK_APPS, 'A', 0x92D, 0x1000 | 2093, 0};
    const std::uint32_t messages[] = {WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP, WM_CONTEXTMENU, WM_CHAR};
    const json documents[] = {json{{"a", "A"}, {"ab", nullptr}, {"abc", "\xF0\x9F\x98\x80"}, {"[F5]", ""}},
                              json(json::value_t::discarded), json::array({1, 2}), json(nullptr)};
    for (int round = 0; round < 40; ++round) {
        resetEngineState();
        glyphonKey.set(settings[round % std::size(settings)]);
        definitions = documents[round % std::size(documents)];
        implicitCombiningRules = {{u"'", {0x301, 0x30B, 1, 0x317}}, {u"\xD800", {0xFFFFFFFF, 0x110000, 0, 1}}};
        for (int i = 0; i < 2000; ++i) {
            // Mostly real keys so that sequences do run; now and then anything at all.
            const bool wild = random() % 8 == 0;
            const std::uintptr_t wParam = wild ? static_cast<std::uintptr_t>(random()) : random() % 256;
            const std::intptr_t lParam = wild ? static_cast<std::intptr_t>(random())
                                              : static_cast<std::intptr_t>(static_cast<std::uint32_t>(random()) & 0xC13F0001);
            // Modifiers and locks held at random, as the thread's state may have them.
            simulatedKeyboard.keyState[VK_SHIFT] = random() % 2 ? 0x80 : 0;
            simulatedKeyboard.keyState[VK_CONTROL] = random() % 4 == 0 ? 0x80 : 0;
            const std::uint32_t original = messages[random() % std::size(messages)];
            HookMessage message{original, wParam, lParam};
            keyboardMessageHook(random() % 16 == 0 ? -1 : HC_ACTION, random() % 16 == 0 ? 0 : PM_REMOVE, message);
            ASSERT_TRUE(message.message == original || message.message == WM_NULL);
            ASSERT_EQ(message.wParam, wParam);
            ASSERT_EQ(message.lParam, lParam);
            expectConsistentState();
            dropOutput();
        }
    }
}

enum class State { idle, waiting, collecting };

State currentState()
{
    if (!sequenceActive) return State::idle;
    return typedSequence.empty() ? State::waiting : State::collecting;
}

// Every transition a random run of real keys takes is a row of the table.
TEST_F(BadInput, RandomKeysFollowTheStateTable)
{
    std::mt19937 random(5);
    start(SimulatedLayout::us, {{"ab1", "X"}, {"q", "Q"}, {"[F5]z", "F"}}, {{u"'", {0x301, 0x30B, 1, 0x317}}});
    const unsigned keys[] = {VK_INSERT, 'A', 'B', '1', 'Q', 'Z', 0xDE, VK_RETURN, VK_F5, VK_SHIFT, VK_CAPITAL, VK_UP};
    bool down[256] = {};
    for (int i = 0; i < 20000; ++i) {
        const SimulatedKey key = standardKey(keys[random() % std::size(keys)]);
        const bool press = random() % 3 != 0;
        const bool repeat = press && down[key.virtualKey];
        down[key.virtualKey] = press;
        std::uint32_t flags = 1 | (key.scanCode << 16) | (key.extended ? keyFlagExtended : 0);
        if (!press || repeat) flags |= keyFlagWasDown;
        if (!press) flags |= keyFlagReleased;
        const bool isGlyphonKey = key.virtualKey == VK_INSERT && !(simulatedKeyboard.keyState[VK_SHIFT] & 0x80);
        const State before = currentState();

        const bool consumed = dispatchKey(key.virtualKey, flags);
        const State after = currentState();
        const auto where = testing::Message() << "step " << i << " key " << key.virtualKey << " flags " << std::hex << flags;
        if (before == State::idle) {
            ASSERT_EQ(consumed, isGlyphonKey && press) << where; // Idle never holds typed text
            ASSERT_EQ(after, isGlyphonKey && press ? State::waiting : State::idle) << where;
        } else if (!isGlyphonKey) {
            ASSERT_TRUE(consumed) << where;
            if (!press || repeat) {
                ASSERT_EQ(after, before) << where;
            }
        } else if (!press) {
            ASSERT_TRUE(consumed) << where;
            ASSERT_EQ(after, before) << where;
        } else if (before == State::waiting) {
            ASSERT_FALSE(consumed) << where;
            ASSERT_EQ(after, State::idle) << where;
        } else {
            ASSERT_TRUE(consumed) << where;
            ASSERT_EQ(after, State::waiting) << where;
        }
        // The thread's key state follows the keys, as when they are taken from the queue.
        applyKeyToThreadState(key.virtualKey, key.scanCode, key.extended, press);
        dropOutput();
    }
}

TEST_F(BadInput, ExtremeParameters)
{
    const std::uintptr_t wParams[] = {0, 0xFF, 0x100, VK_PACKET | 0x100, std::numeric_limits<std::uintptr_t>::max()};
    const std::intptr_t lParams[] = {0, -1, std::numeric_limits<std::intptr_t>::max(),
                                     std::numeric_limits<std::intptr_t>::min(), 0x7FFFFFFF};
    for (const std::uint64_t setting : {std::uint64_t{2093}, std::uint64_t{0}, ~std::uint64_t{0}}) {
        resetEngineState();
        glyphonKey.set(setting);
        for (const std::uint32_t message : {WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP}) {
            for (const auto wParam : wParams) {
                for (const auto lParam : lParams) {
                    HookMessage hooked{message, wParam, lParam};
                    keyboardMessageHook(HC_ACTION, PM_REMOVE, hooked);
                    expectConsistentState();
                    dispatchKey(wParam, static_cast<std::uint32_t>(lParam));
                    expectConsistentState();
                }
            }
        }
    }
}

TEST_F(BadInput, SettingWithHighBitsNeverStartsASequence)
{
    std::mt19937_64 random(11);
    for (int i = 0; i < 2000; ++i) {
        resetEngineState();
        const std::uint64_t high = (random() & ~std::uint64_t{0xFFF}) | 0x1000;
        const std::uint64_t setting = high | (random() & 0xFFF);
        glyphonKey.set(setting);
        simulatedKeyboard.keyState[VK_SHIFT] = random() % 2 ? 0x80 : 0;
        simulatedKeyboard.keyState[VK_CONTROL] = random() % 2 ? 0x80 : 0;
        const std::uint32_t flags = static_cast<std::uint32_t>(random()) & ~keyFlagReleased & ~keyFlagWasDown;
        dispatchKey(setting & 0xFF, flags);
        ASSERT_FALSE(sequenceActive) << std::hex << setting;
    }
}

} // namespace
