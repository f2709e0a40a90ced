// The definitions files as the plug-in loads them: the input is split into a
// default and a user file, both are loaded through the host, and the table
// in force must be what the merge and the all-or-nothing rules say; then the
// names in force are typed.
//
// Split: the first byte b gives the default file's share of the rest,
// b/255 of it; the user file is what follows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "definitions/definitions_loader.h"
#include "definitions/definitions_reader.h"
#include "definitions/definitions_table.h"
#include "definitions/utf8.h"
#include "engine/key_intake.h"
#include "engine/sequence_matching.h"
#include "fuzz_host.h"
#include "platform/sim/recorded_input.h"
#include "settings/settings.h"
#include "support/engine_state.h"

namespace {

using nlohmann::json;

void fail(const char* what, const json& expected, const json& actual)
{
    std::cerr << "definitions fuzzer: " << what << "\nexpected: " << expected.dump() << "\nactual:   " << actual.dump()
              << "\n";
    std::abort();
}

bool isOneCodePoint(const json& value)
{
    if (!value.is_string()) return false;
    const std::string& text = value.get_ref<const std::string&>();
    return utf8ToCodePoints(text).size() == 1;
}

// A rule: four elements, the first one character, the others one character or a boolean.
bool isWellFormedRule(const json& rule)
{
    if (!rule.is_array() || rule.size() != 4 || !isOneCodePoint(rule[0])) return false;
    for (std::size_t i = 1; i < 4; ++i) {
        if (!isOneCodePoint(rule[i]) && !rule[i].is_boolean()) return false;
    }
    return true;
}

// The table the two files must give, and whether user definitions stay on.
json expectedTable(const json& defaults, const json& user, bool& userStaysOn)
{
    userStaysOn = user.is_object();
    if (!userStaysOn) return defaults;
    json table = defaults.is_object() ? defaults : json::object();
    for (const auto& [key, value] : user.items()) table[key] = value;
    return table;
}

void checkRules(const json& table)
{
    const char* const member = "implicit combining rules";
    if (!table.is_object() || !table.contains(member) || !table[member].is_object()) {
        if (!implicitCombiningRules.empty()) fail("rules without a rules object", json(), table);
        return;
    }
    const json& rules = table[member];
    bool allWellFormed = true;
    for (const auto& [name, rule] : rules.items()) allWellFormed = allWellFormed && isWellFormedRule(rule);
    const std::size_t expected = allWellFormed ? rules.size() : 0;
    if (implicitCombiningRules.size() != expected) {
        fail("rules in force", json(expected), json(implicitCombiningRules.size()));
    }
}

// Types each name that defines text, one token per character, as far as the engine takes it.
void typeNames(const json& table)
{
    if (!table.is_object()) return;
    int typed = 0;
    for (const auto& [name, value] : table.items()) {
        if (!value.is_string() || ++typed > 16) continue;
        resetEngine();
        pressGlyphonKey();
        releaseGlyphonKey();
        for (const char32_t codePoint : utf8ToCodePoints(name)) {
            if (!sequenceActive) break;
            std::u16string token;
            appendUtf16(token, codePoint);
            processToken(token);
        }
        if (sequenceActive) pressGlyphonKey();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzHost fuzzHost;
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t defaultSize = rest.size() * data[0] / 255;
    const std::string_view defaultBytes = rest.substr(0, defaultSize);
    const std::string_view userBytes = rest.substr(defaultSize);

    resetEngineState();
    clearRecordedInput();
    fuzzHost.resetHost();
    fuzzHost.write(u"plugins\\Glyphon\\glyphon-default.jsonc", defaultBytes);
    userDefinitionsFile.set(fuzzHost.write(u"user.jsonc", userBytes));
    userDefinitionsEnabled.set(true);

    if (!loadDefinitions()) fail("the default file was not read", json(true), json(false));

    bool userStaysOn = false;
    const json expected = expectedTable(parseDefinitions(defaultBytes), parseDefinitions(userBytes), userStaysOn);
    if (expected.is_discarded() ? !definitions.is_discarded() : definitions != expected) {
        fail("definitions in force", expected, definitions);
    }
    if (userDefinitionsEnabled.get() != userStaysOn) fail("user definitions switch", json(userStaysOn), json(!userStaysOn));
    checkRules(definitions);
    typeNames(definitions);
    return 0;
}
