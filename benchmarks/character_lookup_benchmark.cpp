// The look-up of the keys that type a character, over the shipped file: the
// goal is an answer within 10 ms, a 64-unit selection of plain text (every
// character looked up one by one) included.
#include <benchmark/benchmark.h>

#include <string>

#include "definitions/combining_rules_builder.h"
#include "definitions/definitions_file.h"
#include "definitions/definitions_merge.h"
#include "definitions/definitions_table.h"
#include "definitions/utf8.h"
#include "engine/character_lookup.h"

namespace {

void putShippedFileInForce()
{
    resetDefinitionsTable();
    auto document =
        readDefinitionsFile(utf8ToUtf16(std::string(GLYPHON_SOURCE_DIR) + "/dist/Glyphon/glyphon-default.jsonc"));
    definitions = document ? std::move(*document) : nlohmann::json();
    if (const nlohmann::json* rules = rulesObjectOf(definitions)) {
        buildCombiningRules(*rules, implicitCombiningRules);
    }
}

void lookUp(benchmark::State& state, const std::u16string& text)
{
    putShippedFileInForce();
    for (auto _ : state) {
        LookupAnswer answer = lookUpText(text);
        benchmark::DoNotOptimize(answer);
    }
    resetDefinitionsTable();
}

void BM_LookUpEAcute(benchmark::State& state) { lookUp(state, u"\u00E9"); }
void BM_LookUpTwoMarks(benchmark::State& state) { lookUp(state, u"\u01D6"); }
void BM_LookUpRainbowFlag(benchmark::State& state) { lookUp(state, u"\U0001F3F3\uFE0F\u200D\U0001F308"); }
void BM_LookUpSelectionOf64Units(benchmark::State& state)
{
    lookUp(state, u"The quick brown fox jumps over the lazy dog; \u00E9\u00DF\u01D6 and so on, 64 units");
}
BENCHMARK(BM_LookUpEAcute)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LookUpTwoMarks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LookUpRainbowFlag)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LookUpSelectionOf64Units)->Unit(benchmark::kMillisecond);

} // namespace
