// The cost of one key press of a running sequence, from the key message to
// the engine's decision, with definitions tables of several sizes; and the
// hook's cost for the messages that are not keyboard messages.
#include "definitions/definitions_table.h"
#include "engine/definitions_walk.h"
#include "engine/key_codes.h"
#include "engine/key_intake.h"
#include "engine/key_tokens.h"
#include "engine/message_hook_chain.h"
#include "engine/sequence_matching.h"
#include "platform/sim/simulated_desktop.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

// Names of two to six characters over the letters, digits and a few signs,
// all with string values; a few members that are not strings among them.
void makeDefinitions(int count)
{
    static const std::string alphabet = "abcdefghijklmnopqrstuvwxyz0123456789'^\"-.,[]";
    std::mt19937 random(7);
    resetDefinitionsTable();
    definitions = nlohmann::json::object();
    definitions["qq"] = "Q"; // keeps a name beginning with q in every table
    while (static_cast<int>(definitions.size()) < count) {
        std::string name;
        const int length = 2 + static_cast<int>(random() % 5);
        for (int i = 0; i < length; ++i) name += alphabet[random() % alphabet.size()];
        if (random() % 50 == 0) {
            definitions[name] = nullptr;
        } else {
            definitions[name] = name + "!";
        }
    }
}

struct TypedKey {
    unsigned virtualKey;
    std::uint32_t flags;
    bool shift;
};

// q sorts among the letters; ~ after every name, which the walk in order
// must read through to the end.
const TypedKey keys[] = {{'Q', 0x00100001, false}, {0xC0, 0x00290001, true}};

void setUp(benchmark::State& state)
{
    resetSimulatedDesktop();
    makeDefinitions(static_cast<int>(state.range(0)));
    const TypedKey& key = keys[state.range(1)];
    simulatedKeyboard.keyState[VK_SHIFT] = key.shift ? 0x80 : 0;
}

void tearDown()
{
    resetDefinitionsTable();
    resetEngine();
    resetSimulatedDesktop();
}

void label(benchmark::State& state)
{
    state.SetLabel(state.range(1) == 0 ? "key q" : "key ~ (past every name)");
}

// The whole path as the hook takes it: dispatchKey, token, combiner, search.
void BM_KeyPressDispatched(benchmark::State& state)
{
    setUp(state);
    const TypedKey& key = keys[state.range(1)];
    for (auto _ : state) {
        sequenceActive = true;
        resetSequence();
        benchmark::DoNotOptimize(dispatchKey(key.virtualKey, key.flags));
    }
    label(state);
    tearDown();
}

// Key message to token to decision, with either walk.
template <WalkResult (*walk)(std::string_view)>
void BM_KeyPressWith(benchmark::State& state)
{
    setUp(state);
    const TypedKey& key = keys[state.range(1)];
    for (auto _ : state) {
        sequenceActive = true;
        resetSequence();
        const auto token = makeToken(key.virtualKey, key.flags);
        processToken(*token, walk);
        benchmark::DoNotOptimize(sequenceActive);
    }
    label(state);
    tearDown();
}

void BM_KeyPressOrderedSearch(benchmark::State& state) { BM_KeyPressWith<walkDefinitions>(state); }
void BM_KeyPressLinearWalk(benchmark::State& state) { BM_KeyPressWith<walkDefinitionsInOrder>(state); }

void tableSizes(benchmark::internal::Benchmark* benchmark)
{
    for (const int size : {1000, 10000, 150000}) {
        for (const int key : {0, 1}) benchmark->Args({size, key});
    }
}

BENCHMARK(BM_KeyPressDispatched)->Apply(tableSizes);
BENCHMARK(BM_KeyPressOrderedSearch)->Apply(tableSizes);
BENCHMARK(BM_KeyPressLinearWalk)->Apply(tableSizes);

// A hook that does nothing but call the next one, for comparison.
[[gnu::noinline]] std::intptr_t emptyHook(int code, std::uintptr_t removalFlag, HookMessage& message)
{
    return callNextHook(code, removalFlag, message);
}

template <std::intptr_t (*hook)(int, std::uintptr_t, HookMessage&)>
void BM_Hook(benchmark::State& state)
{
    HookMessage message{static_cast<std::uint32_t>(state.range(0)), 0, 0x00100010};
    for (auto _ : state) {
        benchmark::DoNotOptimize(hook(HC_ACTION, PM_REMOVE, message));
        benchmark::ClobberMemory();
    }
}

void BM_EmptyHook(benchmark::State& state) { BM_Hook<emptyHook>(state); }
void BM_EngineHookNonKeyboardMessage(benchmark::State& state) { BM_Hook<keyboardMessageHook>(state); }

// WM_MOUSEMOVE, WM_PAINT, WM_TIMER, WM_CHAR.
BENCHMARK(BM_EmptyHook)->Arg(0x0200)->Arg(0x000F)->Arg(0x0113)->Arg(0x0102);
BENCHMARK(BM_EngineHookNonKeyboardMessage)->Arg(0x0200)->Arg(0x000F)->Arg(0x0113)->Arg(0x0102);

} // namespace
