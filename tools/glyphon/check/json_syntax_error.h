#pragma once
// Why a text is not valid JSON with comments, and where: the JSON library
// parses it again with the reader's options and reports the first fault.
#include <cstddef>
#include <optional>
#include <string>

struct JsonSyntaxError {
    std::size_t line = 1;   // 1-based
    std::size_t column = 1; // 1-based, in characters (a byte-order mark is not counted)
    std::string why;        // plain words, then the library's own report in parentheses
    bool positioned = true; // false for a fault of the whole file (it is UTF-16), which has no line
};

// Nothing when the text is valid.
std::optional<JsonSyntaxError> findJsonSyntaxError(const std::string& text);
