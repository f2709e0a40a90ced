#pragma once
// The tokens of a text of JSON with comments, with where each stands: the
// one scan that says where members, comments and values are written, for the
// reports and the help page (the reader itself keeps no places). White
// space is space, tab, CR and LF; "//" runs to the next LF, "/*" to the next
// "*/" or the end; a UTF-8 byte-order mark at the start is skipped. Invalid
// text is scanned on to its end.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class JsonTokenKind {
    punctuation, // one of { } [ ] : ,
    string,      // from its opening quote
    literal,     // anything else up to white space, punctuation, a quote or a comment: a number, true, junk
    lineComment, // from "//" to the line end, not included
    blockComment // from "/*" past "*/"
};

struct JsonToken {
    JsonTokenKind kind;
    std::size_t begin = 0; // byte offset
    std::size_t end = 0;   // one past the last byte
    std::size_t line = 1;  // 1-based, of begin
    // Objects and arrays open around the token: the top-level object's own
    // braces stand at 0, its members' names at 1.
    std::size_t depth = 0;
    // A string that names a member: right after the "{" or "," of an object.
    bool name = false;
    // A string ends at its closing quote, or, when that is missing, before
    // the first control character (a line end among them) or at the end of
    // the text, where the parser finds it unclosed. A backslash takes the
    // next byte with it unless that byte ends the string so.
    bool closed = true;
};

std::vector<JsonToken> scanJsonWithComments(std::string_view text);

// A token's bytes; a comment's text without its "//" or "/*" and "*/".
std::string_view tokenText(std::string_view text, const JsonToken& token);
std::string_view commentText(std::string_view text, const JsonToken& token);

// A name's or a string's value, decoded as the reader decodes it; nothing
// when it is no valid JSON string.
std::optional<std::string> decodedString(std::string_view text, const JsonToken& token);
