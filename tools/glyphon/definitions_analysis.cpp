#include "definitions_analysis.h"

#include "sequence_notation.h"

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
