#include "member_lines.h"

#include <map>

#include <nlohmann/json.hpp>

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

// The scanner walks tokens of JSON with comments. Only the nesting and the
// strings matter: a string right after "{" or "," of an object is a name.
class Scanner {
public:
    Scanner(const std::string& text, const std::string& rulesMember) : text(text), rulesMember(rulesMember) {}

    MemberLines scan()
    {
        while (skipBlanks()) {
            const char c = text[at];
            if (c == '"') {
                const std::size_t line = currentLine;
                if (isName()) {
                    nameRead(readName(), line);
                } else {
                    skipString();
                    valueBegins();
                }
                previous = '"';
                continue;
            }
            if (c == '{' || c == '[') {
                const bool rules = c == '{' && stack.size() == 1 && rulesNext;
                valueBegins();
                stack.push_back({c == '{', rules});
                if (rules) found.rules.clear();
            } else if (c == '}' || c == ']') {
                if (!stack.empty()) stack.pop_back();
            } else if (c != ':' && c != ',') {
                valueBegins();
                skipLiteral();
                previous = 'v';
                continue;
            }
            previous = c;
            ++at;
        }
        return found;
    }

private:
    struct Level {
        bool object;
        bool rules; // the rules object, one level down
    };

    bool isName() const { return !stack.empty() && stack.back().object && (previous == '{' || previous == ','); }

    void nameRead(const std::string& name, std::size_t line)
    {
        if (stack.size() == 1) {
            found.members.push_back({name, line});
            rulesNext = name == rulesMember;
        } else if (stack.size() == 2 && stack.back().rules) {
            found.rules.push_back({name, line});
        }
    }

    // Any value but the rules object takes the place of the rules member's value.
    void valueBegins()
    {
        if (stack.size() == 1 && previous == ':') rulesNext = rulesNext && text[at] == '{';
    }

    // Past white space and comments; false at the end.
    bool skipBlanks()
    {
        while (at < text.size()) {
            const char c = text[at];
            if (c == '\n') {
                ++currentLine;
                ++at;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++at;
            } else if (text.compare(at, 2, "//") == 0) {
                while (at < text.size() && text[at] != '\n') ++at;
            } else if (text.compare(at, 2, "/*") == 0) {
                const std::size_t end = text.find("*/", at + 2);
                const std::size_t stop = end == std::string::npos ? text.size() : end + 2;
                for (; at < stop; ++at) {
                    if (text[at] == '\n') ++currentLine;
                }
            } else if (at == 0 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) {
                at = 3;
            } else {
                return true;
            }
        }
        return false;
    }

    // Past the string at the quote, undecoded: values are only skipped.
    void skipString()
    {
        ++at;
        while (at < text.size() && text[at] != '"' && text[at] != '\n') {
            at += text[at] == '\\' ? 2 : 1;
        }
        if (at < text.size() && text[at] == '"') ++at;
    }

    // The name at the quote, decoded; the scanner stands after it.
    std::string readName()
    {
        const std::size_t begin = at;
        skipString();
        const nlohmann::json decoded = nlohmann::json::parse(text.substr(begin, at - begin), nullptr, false);
        return decoded.is_string() ? decoded.get<std::string>() : std::string();
    }

    void skipLiteral()
    {
        while (at < text.size() && std::string_view(" \t\r\n,:{}[]\"/").find(text[at]) == std::string_view::npos) ++at;
        if (at < text.size() && text[at] == '/' && text.compare(at, 2, "//") != 0 && text.compare(at, 2, "/*") != 0) ++at;
    }

    const std::string& text;
    const std::string& rulesMember;
    std::size_t at = 0;
    std::size_t currentLine = 1;
    char previous = 0; // the last token: a punctuation mark, '"' for a string, 'v' for another value
    bool rulesNext = false;
    std::vector<Level> stack;
    MemberLines found;
};

} // namespace

std::size_t MemberLines::memberLine(const std::string& name) const { return lineOf(lastMemberLines, name); }

std::size_t MemberLines::ruleLine(const std::string& name) const { return lineOf(lastRuleLines, name); }

MemberLines findMemberLines(const std::string& text, const std::string& rulesMember)
{
    MemberLines found = Scanner(text, rulesMember).scan();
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
