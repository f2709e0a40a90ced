#pragma once
// What a definitions document offers, as the engine's walk sees it: only
// members with string values define anything, the empty name never matches,
// and a name that extends another complete name can never be typed, since
// the shorter one completes first.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

struct UnreachableDefinition {
    std::string name;      // the longer name
    std::string blockedBy; // the shortest complete name it begins with
};

// In member order; nothing when the document is not an object.
std::vector<UnreachableDefinition> unreachableDefinitions(const nlohmann::json& document);

// The members with string values, as `check` and `list` count them: those a
// sequence can type, and those none can (the empty name, and names that a
// shorter complete name blocks).
struct DefinitionCounts {
    std::size_t typeable = 0;
    std::size_t neverTyped = 0;
};
DefinitionCounts countDefinitions(const nlohmann::json& document);

// True for a member a sequence can type: `list` shows exactly these.
class TypeableDefinitions {
public:
    explicit TypeableDefinitions(const nlohmann::json& document);
    bool typeable(const std::string& name, const nlohmann::json& value) const;

private:
    std::vector<std::string> blocked; // sorted
};

// A name that reads like the tool's notation of a sequence, keys separated
// by single spaces ("s s", "[Up] 2"): each space is the Space bar, so it is
// typed s, Space, s. The keys, and the name that types them without spaces.
struct SpacedName {
    std::vector<std::string> keys;
    std::string compact;
};
std::optional<SpacedName> spacedNotation(std::string_view name);

// "null", "a boolean", "a number", "a string", "an array", "an object".
std::string jsonTypeName(const nlohmann::json& value);
