#include "notation/definitions_analysis.h"

#include "definitions/utf8.h"
#include "engine/sequence_notation.h"

#include <algorithm>

namespace {

// True when a prefix of this length ends inside one of the name's bracketed
// key names: typing that key gives the whole name at once, so the prefix is
// never the sequence text and cannot complete first.
bool endsInsideKeyName(const std::string& name, std::size_t prefixLength)
{
    for (const ByteSpan& span : keyNameSpans(name)) {
        if (prefixLength > span.begin && prefixLength < span.end) return true;
    }
    return false;
}

bool beginsWith(const std::string& name, const std::string& prefix)
{
    return name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

std::vector<UnreachableDefinition> unreachableDefinitions(const nlohmann::json& document)
{
    std::vector<UnreachableDefinition> found;
    if (!document.is_object()) return found;
    // Members are ordered byte by byte, so the names that begin with a name
    // follow it directly: the complete names that begin the current one are
    // always the chain of nested names kept here, shortest first.
    std::vector<const std::string*> chain;
    for (auto member = document.begin(); member != document.end(); ++member) {
        const std::string& name = member.key();
        if (!member->is_string() || name.empty()) continue;
        while (!chain.empty() && !beginsWith(name, *chain.back())) chain.pop_back();
        for (const std::string* prefix : chain) {
            if (!endsInsideKeyName(name, prefix->size())) {
                found.push_back({name, *prefix});
                break;
            }
        }
        chain.push_back(&name);
    }
    return found;
}

TypeableDefinitions::TypeableDefinitions(const nlohmann::json& document)
{
    for (const UnreachableDefinition& u : unreachableDefinitions(document)) blocked.push_back(u.name);
    std::sort(blocked.begin(), blocked.end());
}

bool TypeableDefinitions::typeable(const std::string& name, const nlohmann::json& value) const
{
    return value.is_string() && !name.empty() && !std::binary_search(blocked.begin(), blocked.end(), name);
}

DefinitionCounts countDefinitions(const nlohmann::json& document)
{
    DefinitionCounts counts;
    if (!document.is_object()) return counts;
    const TypeableDefinitions typeable(document);
    for (auto it = document.begin(); it != document.end(); ++it) {
        if (!it->is_string()) continue;
        ++(typeable.typeable(it.key(), *it) ? counts.typeable : counts.neverTyped);
    }
    return counts;
}

std::optional<SpacedName> spacedNotation(std::string_view name)
{
    SpacedName spaced;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t space = name.find(' ', begin);
        const std::string_view key = name.substr(begin, space == std::string_view::npos ? std::string_view::npos : space - begin);
        // One key: one character, or a bracketed key name as a whole.
        const std::vector<ByteSpan> keyNames = keyNameSpans(key);
        const bool oneKeyName = keyNames.size() == 1 && keyNames[0].begin == 0 && keyNames[0].end == key.size();
        if (key.empty() || (utf8ToCodePoints(key).size() != 1 && !oneKeyName)) return std::nullopt;
        spaced.keys.emplace_back(key);
        spaced.compact += key;
        if (space == std::string_view::npos) break;
        begin = space + 1;
    }
    if (spaced.keys.size() < 2) return std::nullopt;
    return spaced;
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
