#include "engine/definitions_walk.h"

#include "definitions/definitions_table.h"

namespace {

bool beginsWith(const std::string& name, std::string_view text)
{
    return name.size() >= text.size() && std::string_view(name).substr(0, text.size()) == text;
}

// A document that is not an object (null, discarded, an array, a scalar)
// offers no definitions.
const nlohmann::json::object_t* definitionMembers()
{
    return definitions.is_object() ? definitions.get_ptr<const nlohmann::json::object_t*>() : nullptr;
}

WalkResult decide(const std::string& name, const nlohmann::json& value, std::string_view text)
{
    if (name.size() == text.size()) {
        return {WalkOutcome::complete, value.get_ptr<const std::string*>()};
    }
    return {WalkOutcome::incomplete, nullptr};
}

} // namespace

WalkResult walkDefinitions(std::string_view sequenceText)
{
    const auto* members = definitionMembers();
    if (members == nullptr) {
        return {};
    }
    // Names that begin with the text sort from the text itself onwards, one after another.
    for (auto member = members->lower_bound(sequenceText);
         member != members->end() && beginsWith(member->first, sequenceText); ++member) {
        if (member->second.is_string()) {
            return decide(member->first, member->second, sequenceText);
        }
    }
    return {};
}

WalkResult walkDefinitionsInOrder(std::string_view sequenceText)
{
    const auto* members = definitionMembers();
    if (members == nullptr) {
        return {};
    }
    for (const auto& [name, value] : *members) {
        if (value.is_string() && beginsWith(name, sequenceText)) {
            return decide(name, value, sequenceText);
        }
    }
    return {};
}
