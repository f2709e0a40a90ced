#include "shared/json_tokens.h"

#include <nlohmann/json.hpp>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isPunctuation(char c) { return c == '{' || c == '}' || c == '[' || c == ']' || c == ':' || c == ','; }
bool isControl(char c) { return static_cast<unsigned char>(c) < 0x20; }

class Scanner {
public:
    explicit Scanner(std::string_view text) : text(text) {}

    std::vector<JsonToken> scan()
    {
        if (text.substr(0, 3) == "\xEF\xBB\xBF") at = 3;
        while (at < text.size()) {
            const char c = text[at];
            if (isBlank(c)) {
                if (c == '\n') ++line;
                ++at;
            } else if (text.compare(at, 2, "//") == 0) {
                const std::size_t end = text.find('\n', at);
                add(JsonTokenKind::lineComment, end == std::string_view::npos ? text.size() : end);
            } else if (text.compare(at, 2, "/*") == 0) {
                const std::size_t end = text.find("*/", at + 2);
                add(JsonTokenKind::blockComment, end == std::string_view::npos ? text.size() : end + 2);
            } else if (c == '"') {
                string();
            } else if (isPunctuation(c)) {
                punctuation(c);
            } else {
                literal();
            }
        }
        return tokens;
    }

private:
    // Adds the token from at to end and moves past it, counting its lines.
    JsonToken& add(JsonTokenKind kind, std::size_t end)
    {
        JsonToken token{kind, at, end, line, open.size()};
        for (; at < end; ++at) {
            if (text[at] == '\n') ++line;
        }
        tokens.push_back(token);
        if (kind != JsonTokenKind::lineComment && kind != JsonTokenKind::blockComment) previous = tokens.size();
        return tokens.back();
    }

    // The last token that is no comment: '{' or ',' of an object, before a name.
    bool afterMemberStart() const
    {
        if (previous == 0 || open.empty() || !open.back()) return false;
        const JsonToken& last = tokens[previous - 1];
        return last.kind == JsonTokenKind::punctuation && (text[last.begin] == '{' || text[last.begin] == ',');
    }

    void string()
    {
        const bool name = afterMemberStart();
        std::size_t end = at + 1;
        while (end < text.size() && text[end] != '"' && !isControl(text[end])) {
            end += text[end] == '\\' && end + 1 < text.size() && !isControl(text[end + 1]) ? 2 : 1;
        }
        const bool closed = end < text.size() && text[end] == '"';
        JsonToken& token = add(JsonTokenKind::string, closed ? end + 1 : end);
        token.name = name;
        token.closed = closed;
    }

    // A closing bracket stands at the depth of its opening one.
    void punctuation(char c)
    {
        if ((c == '}' || c == ']') && !open.empty()) open.pop_back();
        add(JsonTokenKind::punctuation, at + 1);
        if (c == '{' || c == '[') open.push_back(c == '{');
    }

    void literal()
    {
        std::size_t end = at + 1;
        while (end < text.size() && !isBlank(text[end]) && !isPunctuation(text[end]) && text[end] != '"' &&
               text.compare(end, 2, "//") != 0 && text.compare(end, 2, "/*") != 0) {
            ++end;
        }
        add(JsonTokenKind::literal, end);
    }

    std::string_view text;
    std::size_t at = 0;
    std::size_t line = 1;
    std::size_t previous = 0; // 1 + the index of the last token that is no comment; 0 before any
    std::vector<bool> open;   // the objects (true) and arrays (false) open here, outermost first
    std::vector<JsonToken> tokens;
};

} // namespace

std::vector<JsonToken> scanJsonWithComments(std::string_view text) { return Scanner(text).scan(); }

std::string_view tokenText(std::string_view text, const JsonToken& token)
{
    return text.substr(token.begin, token.end - token.begin);
}

std::string_view commentText(std::string_view text, const JsonToken& token)
{
    std::string_view comment = tokenText(text, token).substr(2);
    if (token.kind == JsonTokenKind::blockComment && comment.size() >= 2 && comment.substr(comment.size() - 2) == "*/") {
        comment.remove_suffix(2);
    }
    return comment;
}

std::optional<std::string> decodedString(std::string_view text, const JsonToken& token)
{
    if (token.kind != JsonTokenKind::string || !token.closed) return std::nullopt;
    const std::string_view quoted = tokenText(text, token);
    const nlohmann::json decoded = nlohmann::json::parse(quoted.begin(), quoted.end(), nullptr, false);
    if (!decoded.is_string()) return std::nullopt;
    return decoded.get<std::string>();
}
