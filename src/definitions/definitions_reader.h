#pragma once
// The reader of definitions files: JSON with "//" and "/* */" comments, one
// value and nothing after it, an optional UTF-8 byte-order mark. It never
// throws: invalid text gives the JSON library's "discarded" value, and the
// caller learns nothing about where the text went wrong.
#include <istream>
#include <string_view>

#include <nlohmann/json.hpp>

nlohmann::json parseDefinitions(std::istream& stream);
nlohmann::json parseDefinitions(std::string_view text);
