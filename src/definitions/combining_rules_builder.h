#pragma once
// Turns the rules object of a definitions document into a table of implicit
// combining rules. The rules are the one strictly checked part of a
// definitions file: a rule is an array of exactly four elements, the first a
// string of one character, the others a string of one character, false (0) or
// true (1). One malformed rule takes every rule out of force.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "definitions/definitions_table.h"

using CombiningRuleTable = std::map<std::u16string, CombiningRule>;

// A string of exactly one code point gives that code point, false gives 0 and
// true gives 1; every other value is not accepted.
std::pair<bool, std::uint32_t> toRuleCodePoint(const nlohmann::json& value);

enum class RuleFault {
    notFourElements,      // the value is not an array of exactly four elements
    firstNotOneCharacter, // the first element is not a string of one character
    elementNotAccepted,   // a later element is neither one character nor false nor true
};

struct RuleProblem {
    std::string name; // the rule's member name
    RuleFault fault;
    int element; // 1 to 4 for an element, 0 for the value as a whole
};

// Reads one rule into its four fields; on a problem the fields read so far are set.
std::optional<RuleProblem> readCombiningRule(const std::string& name, const nlohmann::json& value, CombiningRule& rule);

// Every malformed rule of a rules object, in the object's order.
std::vector<RuleProblem> findRuleProblems(const nlohmann::json& rules);

// English text for a problem, for tools that report them.
std::string describeRuleProblem(const RuleProblem& problem);

// Fills the table with one entry per member of the rules object, all or
// nothing: it stops at the first malformed rule and then empties the table.
// The rules are read in place, never copied.
void buildCombiningRules(const nlohmann::json& rules, CombiningRuleTable& table);
