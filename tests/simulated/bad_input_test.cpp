// Key messages of every kind, in any order, never crash the engine and never
// leave its state outside the dispatcher's three states.
#include "engine/key_codes.h"
#include "engine/key_intake.h"
#include "engine/text_output.h"
#include "platform/sim/simulated_desktop.h"
#include "support/engine_state.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace {

using nlohmann::json;

class BadInput : public testing::Test {
protected:
    void SetUp() override
    {
        resetEngineState();
        resetSimulatedDesktop(SimulatedLayout::usInternational);
    }
    void TearDown() override
    {
        resetEngineState();
        resetSimulatedDesktop();
    }
};

// Idle never holds typed text; the skip count is the lock restore's two or less.
void expectConsistentState()
{
    ASSERT_TRUE(sequenceActive || typedSequence.empty());
    ASSERT_GE(injectedKeysToSkip, 0);
    ASSERT_LE(injectedKeysToSkip, 2);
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
            if (simulatedDesktop.injections.size() > 1000) simulatedDesktop.injections.clear();
            simulatedDesktop.input.clear();
        }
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
