// `glyphon type` answering 100,000 lines from standard input: the whole
// command (notation, engine, printing) on a stream held in memory, with the
// definitions of the typing tests.
#include "glyphon_main.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string dataFolder = std::string(GLYPHON_SOURCE_DIR) + "/tests/cli/data/";

// The typing batch, repeated to the number of lines asked for.
std::string manyLines(std::size_t count)
{
    std::ifstream batch(dataFolder + "typing-batch.txt", std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(batch, line);) lines.push_back(line);
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += lines[i % lines.size()] + '\n';
    return text;
}

void typeLinesFromStandardInput(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    const std::string input = manyLines(count);
    const std::vector<std::string> arguments = {"type", "--definitions", dataFolder + "typing-definitions.jsonc"};
    for (auto _ : state) {
        std::istringstream in(input);
        std::ostringstream out, err;
        benchmark::DoNotOptimize(runGlyphon(arguments, in, out, err, ""));
        benchmark::DoNotOptimize(out.str().size());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * count));
}

} // namespace

BENCHMARK(typeLinesFromStandardInput)->Arg(100000)->Unit(benchmark::kMillisecond);
