// Loading definitions files: reading and parsing, merging a user file over the
// default one, building the rules, and the whole load through the host.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "definitions/combining_rules_builder.h"
#include "definitions/definitions_file.h"
#include "definitions/definitions_loader.h"
#include "definitions/definitions_merge.h"
#include "definitions/definitions_table.h"
#include "host/filesystem_path.h"
#include "host/host_context.h"
#include "platform/sim/host_double.h"
#include "platform/sim/simulated_windows.h"
#include "settings/settings.h"

namespace {

// A definitions file of the shape users write: short names of one to four
// characters, results of one or two characters, a comment now and then, and
// a rules object of 40 rules.
std::string definitionsText(int members, unsigned seed)
{
    std::mt19937 random(seed);
    const char* const letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789'^`~.,:;!?";
    std::string text = "// generated\r\n{\r\n";
    for (int i = 0; i < members; ++i) {
        std::string name(1 + random() % 4, ' ');
        for (char& c : name) {
            c = letters[random() % 72];
        }
        text += "    \"" + name + std::to_string(i) + "\": \"\\u" + std::to_string(1000 + random() % 8000) + "\",";
        text += (i % 10 == 0) ? " // note\r\n" : "\r\n";
    }
    text += "    \"implicit combining rules\": {\r\n";
    for (int i = 0; i < 40; ++i) {
        text += "        \"" + std::string(1, letters[i]) + "\": [\"\\u03" + std::to_string(10 + i) +
                "\", false, true, \"\\u0323\"]" + (i < 39 ? ",\r\n" : "\r\n");
    }
    text += "    }\r\n}\r\n";
    return text;
}

class Files {
public:
    Files()
    {
        folder = std::filesystem::temp_directory_path() / ("glyphon-benchmark-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder / "plugins" / "Glyphon");
        write(folder / "plugins" / "Glyphon" / "glyphon-default.jsonc", definitionsText(3000, 1));
        write(folder / "user-3k.jsonc", definitionsText(3000, 2));
        write(folder / "user-50k.jsonc", definitionsText(50000, 3));
    }
    ~Files() { std::filesystem::remove_all(folder); }

    std::u16string path(const std::filesystem::path& relative) const { return fromFilesystemPath(folder / relative); }

private:
    static void write(const std::filesystem::path& file, const std::string& text)
    {
        std::ofstream(file, std::ios::binary) << text;
    }
    std::filesystem::path folder;
};

const Files& files()
{
    static const Files made;
    return made;
}

void BM_ReadDefaultFile3k(benchmark::State& state)
{
    const std::u16string path = files().path("plugins/Glyphon/glyphon-default.jsonc");
    for (auto _ : state) {
        benchmark::DoNotOptimize(readDefinitionsFile(path));
    }
}
BENCHMARK(BM_ReadDefaultFile3k)->Unit(benchmark::kMillisecond);

void BM_ReadFile50k(benchmark::State& state)
{
    const std::u16string path = files().path("user-50k.jsonc");
    for (auto _ : state) {
        benchmark::DoNotOptimize(readDefinitionsFile(path));
    }
}
BENCHMARK(BM_ReadFile50k)->Unit(benchmark::kMillisecond);

// Merge alone: the user document is parsed again outside the timing each round.
void mergeBenchmark(benchmark::State& state, const char* userFile)
{
    const nlohmann::json base = *readDefinitionsFile(files().path("plugins/Glyphon/glyphon-default.jsonc"));
    const nlohmann::json user = *readDefinitionsFile(files().path(userFile));
    for (auto _ : state) {
        state.PauseTiming();
        nlohmann::json target = base;
        nlohmann::json merged = user;
        state.ResumeTiming();
        mergeUserDefinitions(target, std::move(merged));
        benchmark::DoNotOptimize(target);
        state.PauseTiming();
        target = nullptr; // destruction outside the timing
        merged = nullptr;
        state.ResumeTiming();
    }
}
void BM_Merge3kOver3k(benchmark::State& state) { mergeBenchmark(state, "user-3k.jsonc"); }
void BM_Merge50kOver3k(benchmark::State& state) { mergeBenchmark(state, "user-50k.jsonc"); }
BENCHMARK(BM_Merge3kOver3k)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Merge50kOver3k)->Unit(benchmark::kMicrosecond);

void BM_BuildRules40(benchmark::State& state)
{
    const nlohmann::json document = *readDefinitionsFile(files().path("plugins/Glyphon/glyphon-default.jsonc"));
    const nlohmann::json& rules = *rulesObjectOf(document);
    for (auto _ : state) {
        CombiningRuleTable table;
        buildCombiningRules(rules, table);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_BuildRules40)->Unit(benchmark::kMicrosecond);

// The whole load as the host runs it: home directory asked, default file read,
// user file merged, rules built, check mark set.
void loadBenchmark(benchmark::State& state, const char* userFile)
{
    HostDouble hostDouble;
    hostDouble.pluginHomePath = files().path("plugins");
    WindowHandle window = &hostDouble;
    registerSimulatedWindow(window, [&](std::uint32_t m, std::uintptr_t w, std::intptr_t l) { return hostDouble.receive(m, w, l); });
    host.mainWindow = window;
    for (auto _ : state) {
        resetSettings();
        if (userFile != nullptr) {
            userDefinitionsFile.set(files().path(userFile));
            userDefinitionsEnabled.set(true);
        }
        if (!loadDefinitions() || (userFile != nullptr && !userDefinitionsEnabled.get())) {
            state.SkipWithError("load failed");
        }
    }
    state.counters["definitions"] = static_cast<double>(definitions.size());
    unregisterSimulatedWindow(window);
    host = {};
    resetDefinitionsTable();
    resetSettings();
}
void BM_LoadDefault3k(benchmark::State& state) { loadBenchmark(state, nullptr); }
void BM_LoadDefault3kWithUser50k(benchmark::State& state) { loadBenchmark(state, "user-50k.jsonc"); }
BENCHMARK(BM_LoadDefault3k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDefault3kWithUser50k)->Unit(benchmark::kMillisecond);

} // namespace
