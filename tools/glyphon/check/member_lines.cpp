/*
 * Finds the line of each member and rule name by walking the tokens of the text, then answers
 * lookups from maps. findMemberLines scans first and builds both maps from the finished lists;
 * memberLine and ruleLine read only the maps, so names added to a list later would not be found.
 * repeatedNames works on either list, without the maps.
 */
#include "check/member_lines.h"

#include <map>

#include "shared/json_tokens.h"

namespace {

std::size_t lineOf(const std::unordered_map<std::string, std::size_t>& lastLines, const std::string& name)
{
    const auto found = lastLines.find(name);
    return found == lastLines.end() ? 0 : found->second;
}

std::unordered_map<std::string, std::size_t> lastLines(const std::vector<WrittenName>& written)
{
    std::unordered_map<std::string, std::size_t> last;
    for (const WrittenName& w : written) last.insert_or_assign(w.name, w.line);
    return last;
}

// The names of the top-level object, and of the object that is the value of
// the rules member, from the tokens of the text.
MemberLines scanMemberLines(const std::string& text, const std::string& rulesMember)
{
    MemberLines found;
    bool rulesValueNext = false; // the last top-level name was the rules member's, and its value has not begun
    bool inRules = false;
    const JsonToken* previous = nullptr;
    for (const JsonToken& token : scanJsonWithComments(text)) {
        // Skipped before previous is set, so a comment between the colon and the value does not
        // hide the colon from the test below.
        if (token.kind == JsonTokenKind::lineComment || token.kind == JsonTokenKind::blockComment) continue;
        const char c = text[token.begin];
        if (token.name && token.depth == 1) {
            std::string name = decodedString(text, token).value_or("");
            // Must come before the name is moved into the list.
            rulesValueNext = name == rulesMember;
            found.members.push_back({std::move(name), token.line});
        } else if (token.name && token.depth == 2 && inRules) {
            // Depth 2 also holds the names inside other top-level objects; inRules keeps those
            // out.
            found.rules.push_back({decodedString(text, token).value_or(""), token.line});
        } else if (token.depth == 1 && c != ':' && c != ',' && c != '}' && c != ']') {
            // A value begins: only an object right after the rules member's colon holds rules.
            if (c == '{' && token.kind == JsonTokenKind::punctuation && rulesValueNext && previous != nullptr &&
                text[previous->begin] == ':') {
                // A second rules object replaces the first, as it does for the reader, so only the
                // names of the last one remain.
                found.rules.clear();
                inRules = true;
            }
            // Any value uses up the flag, whether or not it was an object.
            rulesValueNext = false;
        } else if (token.depth == 1 && (c == '}' || c == ']')) {
            inRules = false;
        }
        previous = &token;
    }
    return found;
}

} // namespace

std::size_t MemberLines::memberLine(const std::string& name) const { return lineOf(lastMemberLines, name); }

std::size_t MemberLines::ruleLine(const std::string& name) const { return lineOf(lastRuleLines, name); }

MemberLines findMemberLines(const std::string& text, const std::string& rulesMember)
{
    MemberLines found = scanMemberLines(text, rulesMember);
    found.lastMemberLines = lastLines(found.members);
    found.lastRuleLines = lastLines(found.rules);
    return found;
}

std::vector<RepeatedName> repeatedNames(const std::vector<WrittenName>& written)
{
    std::map<std::string, std::size_t> index;
    std::vector<RepeatedName> all;
    for (const WrittenName& w : written) {
        const auto [it, added] = index.emplace(w.name, all.size());
        if (added) all.push_back({w.name, {}});
        all[it->second].lines.push_back(w.line);
    }
    std::vector<RepeatedName> repeated;
    for (RepeatedName& r : all) {
        if (r.lines.size() > 1) repeated.push_back(std::move(r));
    }
    return repeated;
}
