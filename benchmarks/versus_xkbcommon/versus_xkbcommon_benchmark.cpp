// Glyphon's engine beside libxkbcommon's compose state, in one process, on
// the same table (the system's en_US.UTF-8 Compose file, converted by the
// importer) and the same sequences: per keystroke from key to decision,
// loading the table, heap bytes per definition, allocations per key press,
// and the hook's cost for a message that is not a keyboard message. Then the
// shipped default file with its emoji beside the same file without them:
// loading it, and every name typed. The rounds of every pair run
// interleaved; the medians and their ratios are printed at the end against
// the goals.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <xkbcommon/xkbcommon-compose.h>

#include "compose_tables.h"
#include "counting_allocator.h"
#include "shipped_tables.h"
#include "definitions/definitions_loader.h"
#include "definitions/definitions_table.h"
#include "engine/delivery_window.h"
#include "engine/input_injection.h"
#include "engine/key_codes.h"
#include "engine/key_intake.h"
#include "engine/message_hook_chain.h"
#include "engine/sequence_display.h"
#include "engine/sequence_matching.h"
#include "engine/text_output.h"
#include "host/host_context.h"
#include "platform/sim/sequence_tip_record.h"
#include "settings/settings.h"
#include "settings/text_conversion.h"

// The editor is not here: typed text only has to arrive somewhere.
namespace {
volatile std::uint32_t injectedSink = 0;
}
unsigned sendInput(unsigned count, const InputRecord* records)
{
    for (unsigned i = 0; i < count; ++i) injectedSink = injectedSink + records[i].wScan;
    return count;
}
std::uintptr_t messageExtraInfo() { return 0; }
// No window has the focus, so every text is injected; but while the
// sequence display is measured an editor's view has it, and the texts go to
// it as messages that nothing answers.
WindowHandle focusedView = nullptr;
bool createDeliveryWindow(DeliveryArrived) { return false; }
void destroyDeliveryWindow() {}
bool postToDeliveryWindow() { return false; }
WindowHandle keyboardFocus() { return focusedView; }

namespace {

std::size_t heapInUse() { return mallinfo2().uordblks; }

struct Xkb {
    xkb_context* context = nullptr;
    xkb_compose_table* table = nullptr;
    xkb_compose_state* state = nullptr;
    Xkb()
    {
        context = xkb_context_new(static_cast<xkb_context_flags>(XKB_CONTEXT_NO_DEFAULT_INCLUDES | XKB_CONTEXT_NO_ENVIRONMENT_NAMES));
        table = compileXkbTable();
        state = xkb_compose_state_new(table, XKB_COMPOSE_STATE_NO_FLAGS);
    }
    ~Xkb()
    {
        xkb_compose_state_unref(state);
        xkb_compose_table_unref(table);
        xkb_context_unref(context);
    }
    xkb_compose_table* compileXkbTable() const
    {
        FILE* file = std::fopen(composeTables().composeFile.c_str(), "r");
        if (file == nullptr) std::abort();
        xkb_compose_table* made =
            xkb_compose_table_new_from_file(context, file, "en_US.UTF-8", XKB_COMPOSE_FORMAT_TEXT_V1,
                                            XKB_COMPOSE_COMPILE_NO_FLAGS);
        std::fclose(file);
        if (made == nullptr) std::abort();
        return made;
    }
};

Xkb& xkb()
{
    static Xkb instance;
    return instance;
}

void loadGlyphonTable()
{
    if (!replaceDefinitionsFromFile(fromUtf8(composeTables().convertedFile))) std::abort();
    rebuildCombiningRules();
}

// The keys of a sequence, as the engine takes them after the Glyphon key.
[[gnu::noinline]] void typeGlyphonSequence(const std::vector<std::u16string>& tokens)
{
    pressGlyphonKey();
    for (const std::u16string& token : tokens) processToken(token);
}

// The same with what the hook does after each key for "Show sequences as
// they are typed": the display brought up to date.
[[gnu::noinline]] void typeGlyphonSequenceWithDisplay(const std::vector<std::u16string>& tokens)
{
    pressGlyphonKey();
    updateSequenceDisplay();
    for (const std::u16string& token : tokens) {
        processToken(token);
        updateSequenceDisplay();
    }
}

// The display on or off, in a view that has the focus (the simulated
// window keeps no history: only the text it shows).
void setSequenceDisplay(bool on)
{
    static int view = 0;
    host.mainView = &view;
    focusedView = on ? host.mainView : nullptr;
    sequenceTipRecord.keepHistory = false;
    showSequences.set(on);
}

[[gnu::noinline]] void typeXkbSequence(xkb_compose_state* state, const std::vector<xkb_keysym_t>& keysyms)
{
    char text[64];
    for (const xkb_keysym_t keysym : keysyms) {
        xkb_compose_state_feed(state, keysym);
        if (xkb_compose_state_get_status(state) == XKB_COMPOSE_COMPOSED) {
            benchmark::DoNotOptimize(xkb_compose_state_get_utf8(state, text, sizeof text));
            xkb_compose_state_reset(state);
        }
    }
}

void setKeystrokes(benchmark::State& state, std::size_t keystrokes = composeTables().keystrokes)
{
    state.counters["keystrokes"] = benchmark::Counter(static_cast<double>(keystrokes),
                                                      benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
}

void BM_Keystroke_Glyphon(benchmark::State& state)
{
    loadGlyphonTable();
    resetEngine();
    for (auto _ : state) {
        for (const auto& tokens : composeTables().tokens) typeGlyphonSequence(tokens);
    }
    setKeystrokes(state);
}

void BM_Keystroke_GlyphonDisplay(benchmark::State& state)
{
    loadGlyphonTable();
    resetEngine();
    setSequenceDisplay(state.range(0) != 0);
    for (auto _ : state) {
        for (const auto& tokens : composeTables().tokens) typeGlyphonSequenceWithDisplay(tokens);
    }
    setKeystrokes(state);
    setSequenceDisplay(false);
}

void BM_Keystroke_Xkbcommon(benchmark::State& state)
{
    xkb_compose_state* composeState = xkb().state;
    xkb_compose_state_reset(composeState);
    for (auto _ : state) {
        for (const auto& keysyms : composeTables().keysyms) typeXkbSequence(composeState, keysyms);
    }
    setKeystrokes(state);
}

void BM_Load_Glyphon(benchmark::State& state)
{
    for (auto _ : state) loadGlyphonTable();
}

void BM_Load_Xkbcommon(benchmark::State& state)
{
    for (auto _ : state) xkb_compose_table_unref(xkb().compileXkbTable());
}

// The hook for a message that is no keyboard message, beside a hook that only calls the next one.
void BM_Hook_Glyphon(benchmark::State& state)
{
    HookMessage message{0x0200 /* WM_MOUSEMOVE */, 0, 0};
    for (auto _ : state) benchmark::DoNotOptimize(keyboardMessageHook(HC_ACTION, PM_REMOVE, message));
}

void BM_Hook_CallNextOnly(benchmark::State& state)
{
    HookMessage message{0x0200, 0, 0};
    for (auto _ : state) benchmark::DoNotOptimize(callNextHook(HC_ACTION, PM_REMOVE, message));
}

void loadShipped(const std::string& file)
{
    if (!replaceDefinitionsFromFile(fromUtf8(file))) std::abort();
    rebuildCombiningRules();
}

void typeShipped(benchmark::State& state, const std::string& file, const ShippedSequences& sequences)
{
    loadShipped(file);
    resetEngine();
    for (auto _ : state) {
        for (const auto& tokens : sequences.tokens) typeGlyphonSequence(tokens);
    }
    setKeystrokes(state, sequences.keystrokes);
}

void BM_ShippedKeystroke_WithEmoji(benchmark::State& state)
{
    typeShipped(state, shippedTables().withEmoji, shippedTables().names);
}
void BM_ShippedKeystroke_WithoutEmoji(benchmark::State& state)
{
    typeShipped(state, shippedTables().withoutEmoji, shippedTables().names);
}
void BM_ShippedKeystroke_EmojiNames(benchmark::State& state)
{
    typeShipped(state, shippedTables().withEmoji, shippedTables().emoji);
}
void BM_ShippedLoad_WithEmoji(benchmark::State& state)
{
    for (auto _ : state) loadShipped(shippedTables().withEmoji);
}
void BM_ShippedLoad_WithoutEmoji(benchmark::State& state)
{
    for (auto _ : state) loadShipped(shippedTables().withoutEmoji);
}

BENCHMARK(BM_Keystroke_Glyphon)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Keystroke_Xkbcommon)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Keystroke_GlyphonDisplay)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Load_Glyphon)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load_Xkbcommon)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Hook_Glyphon);
BENCHMARK(BM_Hook_CallNextOnly);
BENCHMARK(BM_ShippedKeystroke_WithEmoji)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShippedKeystroke_WithoutEmoji)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShippedKeystroke_EmojiNames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShippedLoad_WithEmoji)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShippedLoad_WithoutEmoji)->Unit(benchmark::kMillisecond);

// Keeps the median of every benchmark's rounds.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> medians; // nanoseconds per iteration, or per keystroke
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
            const auto keystrokes = run.counters.find("keystrokes");
            // A benchmark with an argument is named with it: BM_Name/1.
            const std::string& args = run.run_name.args;
            medians[run.run_name.function_name + (args.empty() ? "" : "/" + args)] =
                keystrokes != run.counters.end() ? keystrokes->second.value * 1e9
                                                 : run.GetAdjustedRealTime() * unitInNanoseconds(run.time_unit);
        }
    }

private:
    static double unitInNanoseconds(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kSecond: return 1e9;
        case benchmark::kMillisecond: return 1e6;
        case benchmark::kMicrosecond: return 1e3;
        default: return 1;
        }
    }
};

// Heap bytes the table holds while loaded, per definition.
double glyphonBytesPerDefinition()
{
    resetDefinitionsTable();
    const std::size_t before = heapInUse();
    loadGlyphonTable();
    return static_cast<double>(heapInUse() - before) / static_cast<double>(composeTables().definitionCount);
}

double xkbBytesPerDefinition()
{
    // The context and the benchmarks' own table made first, when no benchmark
    // of libxkbcommon ran, so that only the table measured is counted.
    xkb();
    const std::size_t before = heapInUse();
    xkb_compose_table* table = xkb().compileXkbTable();
    const std::size_t after = heapInUse();
    xkb_compose_table_unref(table);
    // The compiled table holds every sequence of the file, dead-key ones too.
    return static_cast<double>(after - before) / static_cast<double>(composeTables().composeSequences);
}

// Allocations of the key presses inside sequences, and of those that end one.
void allocationsPerKeyPress(double& inside, double& ending)
{
    loadGlyphonTable();
    resetEngine();
    for (const auto& tokens : composeTables().tokens) typeGlyphonSequence(tokens); // storage grown once
    std::size_t insideCount = 0, endingCount = 0, insideKeys = 0, endingKeys = 0;
    for (const auto& tokens : composeTables().tokens) {
        std::size_t before = allocationCount();
        pressGlyphonKey();
        for (std::size_t i = 0; i + 1 < tokens.size(); ++i) processToken(tokens[i]);
        insideCount += allocationCount() - before;
        insideKeys += tokens.size();
        before = allocationCount();
        processToken(tokens.back());
        endingCount += allocationCount() - before;
        ++endingKeys;
    }
    inside = static_cast<double>(insideCount) / static_cast<double>(insideKeys);
    ending = static_cast<double>(endingCount) / static_cast<double>(endingKeys);
}

// Allocations of the key presses inside sequences while the display shows
// them: its text and window storage grow in the first round.
double allocationsPerKeyPressShown()
{
    loadGlyphonTable();
    resetEngine();
    setSequenceDisplay(true);
    for (const auto& tokens : composeTables().tokens) typeGlyphonSequenceWithDisplay(tokens);
    std::size_t count = 0, keys = 0;
    for (const auto& tokens : composeTables().tokens) {
        pressGlyphonKey();
        updateSequenceDisplay();
        const std::size_t before = allocationCount();
        for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
            processToken(tokens[i]);
            updateSequenceDisplay();
        }
        count += allocationCount() - before;
        keys += tokens.size() - 1;
        processToken(tokens.back());
        updateSequenceDisplay();
    }
    setSequenceDisplay(false);
    resetEngine();
    return keys == 0 ? 0.0 : static_cast<double>(count) / static_cast<double>(keys);
}

// Allocations of a Backspace inside a sequence: the last token taken back
// and the others replayed. Both the kept tokens and their replay's copy grow
// once, in the first round.
double allocationsPerTakeBack()
{
    loadGlyphonTable();
    std::size_t count = 0, takeBacks = 0;
    for (int round = 0; round < 2; ++round) {
        for (const auto& tokens : composeTables().tokens) {
            resetEngine();
            pressGlyphonKey();
            for (std::size_t i = 0; i + 1 < tokens.size(); ++i) processToken(tokens[i]);
            if (!sequenceActive) continue;
            const std::size_t before = allocationCount();
            takeBackToken();
            if (round == 1) {
                count += allocationCount() - before;
                ++takeBacks;
            }
        }
    }
    resetEngine();
    return takeBacks == 0 ? 0.0 : static_cast<double>(count) / static_cast<double>(takeBacks);
}

// A figure whose benchmarks were left out of the run (--benchmark_filter) is
// NaN: its row says so instead of judging the goal on a zero.
void printLine(const char* figure, double glyphon, double xkbcommon, const char* unit, const char* goal, bool met)
{
    if (std::isnan(glyphon) || std::isnan(xkbcommon)) {
        std::printf("%-34s %12s %12s %-6s %7s   %-22s %s\n", figure, "-", "-", unit, "-", goal, "not run");
        return;
    }
    std::printf("%-34s %12.1f %12.1f %-6s %6.2fx   %-22s %s\n", figure, glyphon, xkbcommon, unit,
                xkbcommon != 0 ? glyphon / xkbcommon : 0.0, goal, met ? "met" : "MISSED");
}

void addDefault(std::vector<char*>& arguments, const char* flag, std::vector<std::string>& storage)
{
    for (const char* given : arguments) {
        if (std::string(given).rfind(std::string(flag).substr(0, std::string(flag).find('=')), 0) == 0) return;
    }
    storage.emplace_back(flag);
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<char*> arguments(argv, argv + argc);
    std::vector<std::string> defaults;
    addDefault(arguments, "--benchmark_repetitions=9", defaults);
    addDefault(arguments, "--benchmark_enable_random_interleaving=true", defaults);
    addDefault(arguments, "--benchmark_report_aggregates_only=true", defaults);
    for (std::string& flag : defaults) arguments.push_back(flag.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;

    const ComposeTables& tables = composeTables();
    shippedTables();
    std::printf("%s: %zu definitions carried over; %zu sequences typed, %zu keystrokes a round\n",
                tables.composeFile.c_str(), tables.definitionCount, tables.tokens.size(), tables.keystrokes);
    glyphonKey.get();
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double glyphonBytes = glyphonBytesPerDefinition();
    const double xkbBytes = xkbBytesPerDefinition();
    double inside = 0, ending = 0;
    allocationsPerKeyPress(inside, ending);

    auto median = [&](const char* name) { return reporter.medians.count(name) ? reporter.medians[name] : std::nan(""); };
    std::printf("\n%-34s %12s %12s %-6s %7s   %-22s\n", "figure (medians of the rounds)", "Glyphon", "libxkbcommon",
                "unit", "ratio", "goal");
    const double keyGlyphon = median("BM_Keystroke_Glyphon"), keyXkb = median("BM_Keystroke_Xkbcommon");
    printLine("keystroke, token to decision", keyGlyphon, keyXkb, "ns", "at most 1.0x", keyGlyphon <= keyXkb);
    const double loadGlyphon = median("BM_Load_Glyphon"), loadXkb = median("BM_Load_Xkbcommon");
    printLine("loading the table", loadGlyphon / 1e6, loadXkb / 1e6, "ms", "at most 2.0x", loadGlyphon <= 2.0 * loadXkb);
    printLine("heap bytes per definition", glyphonBytes, xkbBytes, "B", "under 200 B", glyphonBytes < 200);
    printLine("keystroke, display off", median("BM_Keystroke_GlyphonDisplay/0"), keyGlyphon, "ns",
              "(beside the keystroke)", true);
    printLine("keystroke, display shown", median("BM_Keystroke_GlyphonDisplay/1"), keyGlyphon, "ns",
              "(beside the keystroke)", true);
    printLine("hook, a non-keyboard message", median("BM_Hook_Glyphon"), median("BM_Hook_CallNextOnly"), "ns",
              "(next hook only)", true);
    std::printf("%-34s %12.3f %12s %-6s %7s   %-22s %s\n", "allocations per key press inside", inside, "-", "", "",
                "none", inside == 0 ? "met" : "MISSED");
    std::printf("%-34s %12.3f %12s %-6s %7s   %-22s\n", "allocations per key press ending", ending, "-", "", "",
                "the output's own");
    const double shown = allocationsPerKeyPressShown();
    std::printf("%-34s %12.3f %12s %-6s %7s   %-22s %s\n", "allocations per key press, shown", shown, "-", "", "",
                "none", shown == 0 ? "met" : "MISSED");
    const double takeBack = allocationsPerTakeBack();
    std::printf("%-34s %12.3f %12s %-6s %7s   %-22s %s\n", "allocations per Backspace", takeBack, "-", "", "", "none",
                takeBack == 0 ? "met" : "MISSED");

    std::printf("\n%-34s %12s %12s %-6s %7s   %-22s\n", "the shipped default file", "with emoji", "without",
                "unit", "ratio", "goal");
    const double shippedWith = median("BM_ShippedKeystroke_WithEmoji");
    const double shippedWithout = median("BM_ShippedKeystroke_WithoutEmoji");
    printLine("keystroke, the names before emoji", shippedWith, shippedWithout, "ns", "at most 1.1x",
              shippedWith <= 1.1 * shippedWithout);
    printLine("keystroke, the emoji names", median("BM_ShippedKeystroke_EmojiNames"), shippedWithout, "ns",
              "(beside the names)", true);
    const double shippedLoad = median("BM_ShippedLoad_WithEmoji");
    printLine("loading the file", shippedLoad / 1e6, median("BM_ShippedLoad_WithoutEmoji") / 1e6, "ms",
              "at most 2 ms", shippedLoad <= 2e6);
    std::printf("(%zu names before emoji, %zu emoji names)\n", shippedTables().names.tokens.size(),
                shippedTables().emoji.tokens.size());
    return 0;
}
