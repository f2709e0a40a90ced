#include "engine/definitions_walk.h"

#include "definitions/definitions_table.h"

namespace {

using Members = nlohmann::json::object_t;

// Byte by byte, unsigned, shorter first on a common prefix: the order of the
// names' own comparison.
int compareBytes(std::string_view a, std::string_view b)
{
    const std::size_t common = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < common; ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// The members' comparator (std::less<>) finds this by the key's type; the
// search for the first name not less than the key asks only this way round.
struct SequenceKey {
    std::string_view text;
    friend bool operator<(const std::string& name, SequenceKey key) { return compareBytes(name, key.text) < 0; }
};

bool beginsWith(const std::string& name, std::string_view text)
{
    return name.size() >= text.size() && compareBytes(std::string_view(name).substr(0, text.size()), text) == 0;
}

// A document that is not an object (null, discarded, an array, a scalar)
// offers no definitions.
const Members* definitionMembers()
{
    return definitions.is_object() ? definitions.get_ptr<const Members*>() : nullptr;
}

WalkResult decide(const std::string& name, const nlohmann::json& value, std::string_view text)
{
    if (name.size() == text.size()) {
        return {WalkOutcome::complete, value.get_ptr<const std::string*>()};
    }
    return {WalkOutcome::incomplete, nullptr};
}

// From the first member not less than the text: names that begin with the
// text follow it one after another; the first with a string value decides.
WalkResult decideFrom(const Members& members, Members::const_iterator member, std::string_view text)
{
    for (; member != members.end() && beginsWith(member->first, text); ++member) {
        if (member->second.is_string()) {
            return decide(member->first, member->second, text);
        }
    }
    return {};
}

} // namespace

WalkResult walkDefinitions(std::string_view sequenceText)
{
    const auto* members = definitionMembers();
    if (members == nullptr) {
        return {};
    }
    return decideFrom(*members, members->lower_bound(SequenceKey{sequenceText}), sequenceText);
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
