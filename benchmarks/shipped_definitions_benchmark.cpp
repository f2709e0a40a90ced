// The definitions that ship with the plug-in: what reading the default file
// costs at each load, with and without its emoji (the names that begin with
// "::"), and one key press of a sequence against its table. The side-by-side
// benchmark beside libxkbcommon types every name of the file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "definitions/combining_rules_builder.h"
#include "definitions/definitions_file.h"
#include "definitions/definitions_merge.h"
#include "definitions/definitions_table.h"
#include "definitions/utf8.h"
#include "engine/definitions_walk.h"
#include "engine/implicit_combiner.h"
#include "shipped_without_emoji.h"

namespace {

std::u16string shippedDefaultFile()
{
    return utf8ToUtf16(std::string(GLYPHON_SOURCE_DIR) + "/dist/Glyphon/glyphon-default.jsonc");
}

// The shipped file as it was before its emoji, in a file of its own.
std::u16string shippedDefaultFileWithoutEmoji()
{
    static const std::string path = [] {
        const auto made = (std::filesystem::temp_directory_path() / "glyphon-default-without-emoji.jsonc").string();
        writeShippedFileWithoutEmoji(std::string(GLYPHON_SOURCE_DIR) + "/dist/Glyphon/glyphon-default.jsonc", made);
        return made;
    }();
    return utf8ToUtf16(path);
}

// Reading and parsing a definitions file and building its rules, as each load does.
void loadFile(benchmark::State& state, const std::u16string& path)
{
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
void BM_LoadShippedDefault(benchmark::State& state) { loadFile(state, shippedDefaultFile()); }
void BM_LoadShippedDefaultWithoutEmoji(benchmark::State& state) { loadFile(state, shippedDefaultFileWithoutEmoji()); }
BENCHMARK(BM_LoadShippedDefault)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadShippedDefaultWithoutEmoji)->Unit(benchmark::kMillisecond);

void putInForce(const std::u16string& path)
{
    resetDefinitionsTable();
    auto document = readDefinitionsFile(path);
    definitions = document ? std::move(*document) : nlohmann::json();
    if (const nlohmann::json* rulesObject = rulesObjectOf(definitions)) {
        buildCombiningRules(*rulesObject, implicitCombiningRules);
    }
}

// The work of one key in the shipped table: the combiner and the walk, for
// the keys of "g)'a" (a polytonic name in the longest family).
void BM_ShippedKeyPress(benchmark::State& state)
{
    putInForce(shippedDefaultFile());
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
    resetDefinitionsTable();
    resetCombiner();
}
BENCHMARK(BM_ShippedKeyPress);

} // namespace
