#include "engine/definitions_walk.h"

#include <cstdint>

#include "definitions/definitions_table.h"

#include "engine/onward_search.h"

namespace {

using Members = nlohmann::json::object_t;

// Byte by byte, unsigned, shorter first on a common prefix: the order of the
// names' own comparison. The first `skip` bytes of both are known to be
// equal and are not compared again.
int compareBytes(std::string_view a, std::string_view b, std::size_t skip = 0)
{
    const std::size_t common = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = skip; i < common; ++i) {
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

bool beginsWith(const std::string& name, std::string_view text, std::size_t skip = 0)
{
    return name.size() >= text.size() && compareBytes(std::string_view(name).substr(0, text.size()), text, skip) == 0;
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
// The first `skip` bytes of the text are known to begin the first member.
WalkResult decideFrom(const Members& members, Members::const_iterator member, std::string_view text,
                      std::size_t skip)
{
    for (; member != members.end() && beginsWith(member->first, text, skip); ++member, skip = 0) {
        if (member->second.is_string()) {
            return decide(member->first, member->second, text);
        }
    }
    return {};
}

// Where the search for the running sequence's text ended: the first member
// not less than that text, and how many leading bytes of the text it is
// known to share (all of them, or none).
struct WalkPosition {
    const Members* members = nullptr;
    std::uint64_t definitionsVersion = 0;
    std::size_t textLength = 0;
    Members::const_iterator first{};
    std::size_t shared = 0;
};

WalkPosition position;

} // namespace

WalkResult walkDefinitions(std::string_view sequenceText)
{
    const auto* members = definitionMembers();
    if (members == nullptr) {
        return {};
    }
    return decideFrom(*members, members->lower_bound(SequenceKey{sequenceText}), sequenceText, 0);
}

WalkResult walkRunningSequence(std::string_view sequenceText)
{
    const auto* members = definitionMembers();
    if (members == nullptr) {
        position = {};
        return {};
    }
    Members::const_iterator first;
    std::size_t shared = 0;
    const bool onward = position.members == members && position.definitionsVersion == definitionsVersion &&
                        position.textLength < sequenceText.size();
    if (onward) {
        // Every member before position.first is less than the shorter text, so
        // less than this one; when position.first begins with the shorter
        // text, only the bytes beyond it can differ from this one's.
        const Members::const_iterator from = position.first;
        const std::string* const fromName = from == members->end() ? nullptr : &from->first;
        const std::size_t known = position.shared;
        first = firstNotBelowOnward(
            *members, from,
            [&](const std::string& name) {
                return compareBytes(name, sequenceText, &name == fromName ? known : 0) < 0;
            },
            [&] { return members->lower_bound(SequenceKey{sequenceText}); });
        shared = first == from ? known : 0;
    } else {
        first = members->lower_bound(SequenceKey{sequenceText});
    }
    const bool sharesText = first != members->end() && beginsWith(first->first, sequenceText, shared);
    position = {members, definitionsVersion, sequenceText.size(), first, sharesText ? sequenceText.size() : 0};
    return sharesText ? decideFrom(*members, first, sequenceText, sequenceText.size()) : WalkResult{};
}

void forgetWalkPosition()
{
    position = {};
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
