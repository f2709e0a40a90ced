#pragma once
// The reader of definitions files: JSON with "//" and "/* */" comments, one
// value and nothing after it, an optional UTF-8 byte-order mark. It never
// throws: invalid text gives the JSON library's "discarded" value, and the
// caller learns nothing about where the text went wrong.
#include <istream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

nlohmann::json parseDefinitions(std::istream& stream);
nlohmann::json parseDefinitions(std::string_view text);

// The bytes the parser is given for a text, one for one: every NUL byte is
// read as 0x01, so a NUL is comment text inside a comment and an error
// anywhere else, never the end of the text. A tool that parses again to find
// where a text went wrong starts from these bytes.
std::string textAsParsed(std::string_view text);
