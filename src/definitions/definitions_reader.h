#pragma once
// The reader of definitions files: the plug-in's reader of JSON with comments
// (settings/json_with_comments.h), which the configuration file shares. It
// never throws: invalid text gives the JSON library's "discarded" value.
#include <istream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "settings/json_with_comments.h"

inline nlohmann::json parseDefinitions(std::istream& stream) { return parseJsonWithComments(stream); }
inline nlohmann::json parseDefinitions(std::string_view text) { return parseJsonWithComments(text); }
