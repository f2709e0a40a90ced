#include "definitions_analysis.h"

std::vector<UnreachableDefinition> unreachableDefinitions(const nlohmann::json& document)
{
    std::vector<UnreachableDefinition> found;
    if (!document.is_object()) return found;
    // Members are ordered byte by byte, so every name that begins with a
    // complete name follows it directly: the last reachable name is the only
    // one that can block the next.
    const std::string* blocker = nullptr;
    for (auto member = document.begin(); member != document.end(); ++member) {
        const std::string& name = member.key();
        if (!member->is_string() || name.empty()) continue;
        if (blocker && name.size() > blocker->size() && name.compare(0, blocker->size(), *blocker) == 0) {
            found.push_back({name, *blocker});
        } else {
            blocker = &name;
        }
    }
    return found;
}

std::size_t definitionCount(const nlohmann::json& document)
{
    std::size_t count = 0;
    if (!document.is_object()) return count;
    for (const auto& value : document) {
        if (value.is_string()) ++count;
    }
    return count;
}

std::string jsonTypeName(const nlohmann::json& value)
{
    switch (value.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return "a boolean";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float: return "a number";
    case nlohmann::json::value_t::string: return "a string";
    case nlohmann::json::value_t::array: return "an array";
    case nlohmann::json::value_t::object: return "an object";
    default: return "not a value";
    }
}
