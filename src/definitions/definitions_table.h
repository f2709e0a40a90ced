#pragma once
// The definitions table: the parsed definitions document, which the engine
// searches as it stands, and the implicit combining rules.
#include <cstdint>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

// One rule of the implicit combiner. 0 means "none" in every field; in
// afterUp and afterDown, 1 means "the arrow makes no difference".
struct CombiningRule {
    std::uint32_t plain = 0;
    std::uint32_t repeated = 0;
    std::uint32_t afterUp = 0;
    std::uint32_t afterDown = 0;
};

// Null until the first load; then the default file's parse result with the
// user file merged into it. Members with string values are the definitions.
extern nlohmann::json definitions;

// Keyed by the rule character's UTF-16 text (unsigned unit order).
extern std::map<std::u16string, CombiningRule> implicitCombiningRules;

// Back to the state at library load: no document, no rules.
void resetDefinitionsTable();

// The name of the definitions member that holds the rules object.
inline constexpr const char* implicitCombiningRulesMember = "implicit combining rules";
