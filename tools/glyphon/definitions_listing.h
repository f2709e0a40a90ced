#pragma once
// What `glyphon list` prints: every reachable definition (its sequence in
// the tool's notation, its result and the result's code points) and every
// rule in force, as a readable table or as JSON.
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "definitions/definitions_table.h"

std::string listAsTable(const nlohmann::json& definitionsInForce, const std::map<std::u16string, CombiningRule>& rules);
std::string listAsJson(const nlohmann::json& definitionsInForce, const std::map<std::u16string, CombiningRule>& rules);

// "U+00E9": four hexadecimal digits at least.
std::string codePointName(char32_t codePoint);
