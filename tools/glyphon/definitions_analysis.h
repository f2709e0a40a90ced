#pragma once
// What a definitions document offers, as the engine's walk sees it: only
// members with string values define anything, the empty name never matches,
// and a name that extends another complete name can never be typed, since
// the shorter one completes first.
#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct UnreachableDefinition {
    std::string name;      // the longer name
    std::string blockedBy; // the shortest complete name it begins with
};

// In member order; nothing when the document is not an object.
std::vector<UnreachableDefinition> unreachableDefinitions(const nlohmann::json& document);

// Members with string values (the empty name included, as the engine counts it).
std::size_t definitionCount(const nlohmann::json& document);

// "null", "a boolean", "a number", "a string", "an array", "an object".
std::string jsonTypeName(const nlohmann::json& value);
