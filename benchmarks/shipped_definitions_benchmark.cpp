// The definitions that ship with the plug-in: what reading the default file
// costs at each load, and one key press of a sequence against its table.
#include <benchmark/benchmark.h>

#include <string>

#include "definitions/combining_rules_builder.h"
#include "definitions/definitions_file.h"
#include "definitions/definitions_merge.h"
#include "definitions/definitions_table.h"
#include "definitions/utf8.h"
#include "engine/definitions_walk.h"
#include "engine/implicit_combiner.h"

namespace {

std::u16string shippedDefaultFile()
{
    return utf8ToUtf16(std::string(GLYPHON_SOURCE_DIR) + "/dist/Glyphon/glyphon-default.jsonc");
}

// Reading and parsing the shipped file and building its rules, as each load does.
void BM_LoadShippedDefault(benchmark::State& state)
{
    const std::u16string path = shippedDefaultFile();
    for (auto _ : state) {
        auto document = readDefinitionsFile(path);
        CombiningRuleTable rules;
        if (document) {
            if (const nlohmann::json* rulesObject = rulesObjectOf(*document)) {
                buildCombiningRules(*rulesObject, rules);
            }
        }
        benchmark::DoNotOptimize(rules);
    }
}
BENCHMARK(BM_LoadShippedDefault)->Unit(benchmark::kMillisecond);

// The work of one key in the shipped table: the combiner and the walk, for
// the keys of "g)'a" (a polytonic name in the longest family).
void BM_ShippedKeyPress(benchmark::State& state)
{
    auto document = readDefinitionsFile(shippedDefaultFile());
    definitions = document ? std::move(*document) : nlohmann::json();
    implicitCombiningRules.clear();
    if (const nlohmann::json* rulesObject = rulesObjectOf(definitions)) {
        buildCombiningRules(*rulesObject, implicitCombiningRules);
    }
    const char16_t* const tokens[] = {u"g", u")", u"'", u"a"};
    for (auto _ : state) {
        resetCombiner();
        std::string sequence;
        for (const char16_t* token : tokens) {
            combineToken(token);
            sequence += static_cast<char>(token[0]);
            benchmark::DoNotOptimize(walkDefinitions(sequence));
        }
    }
    state.SetItemsProcessed(state.iterations() * 4);
    definitions = nullptr;
    implicitCombiningRules.clear();
    resetCombiner();
}
BENCHMARK(BM_ShippedKeyPress);

} // namespace
