#pragma once
// What `glyphon list` prints and the help page shows: every reachable
// definition (its sequence in the tool's notation, its result and the
// result's code points) and every rule in force. The listing is one record;
// the table, the JSON and the help page each print it.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "definitions/definitions_table.h"

struct ListedDefinition {
    std::string name;     // the member's name, as the file writes it (decoded)
    std::string sequence; // the name in the tool's notation
    std::string result;
    std::u32string codePoints; // of the result
};

// One of a rule's four characters: none (false in the file), "as plain"
// (true, after an arrow key), or a character.
struct ListedRuleField {
    enum class Kind { none, asPlain, character } kind = Kind::none;
    char32_t character = 0;
};

struct ListedRule {
    std::string character; // UTF-8
    ListedRuleField plain, repeated, afterUp, afterDown;
};

struct DefinitionsListing {
    std::vector<ListedDefinition> definitions; // in the table's order
    std::vector<ListedRule> rules;             // by their characters' code units, as the table holds them
};

DefinitionsListing listDefinitions(const nlohmann::json& inForce,
                                   const std::map<std::u16string, CombiningRule>& rules);

std::string listAsTable(const DefinitionsListing& listing);
std::string listAsJson(const DefinitionsListing& listing);

// "U+00E9": four hexadecimal digits at least.
std::string codePointName(char32_t codePoint);
