#pragma once
// The plug-in's reader of JSON with comments, for the configuration file and
// the definitions files alike: "//" and "/* */" comments, one value and
// nothing after it, an optional UTF-8 byte-order mark. It never throws:
// invalid text gives the JSON library's "discarded" value, and the caller
// learns nothing about where the text went wrong.
#include <istream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

nlohmann::json parseJsonWithComments(std::istream& stream);
nlohmann::json parseJsonWithComments(std::string_view text);

// The bytes the parser is given for a text, one for one: every NUL byte is
// read as 0x01, so a NUL is comment text inside a comment and an error
// anywhere else, never the end of the text. A tool that parses again to find
// where a text went wrong starts from these bytes.
std::string textAsParsed(std::string_view text);
