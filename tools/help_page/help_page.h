#pragma once
// The user guide's generated part: every definition and every rule in force
// in a definitions file, as two HTML tables under one filter box, from the
// listing that `glyphon list --json` prints.
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "unicode_names.h"

// Text as HTML character data or attribute value: & < > " escaped.
std::string htmlEscaped(std::string_view text);

// listing: the document of listAsJson; sections: memberSections of the file
// the listing comes from. The rules take the section of the rules member.
std::string definitionsTables(const nlohmann::json& listing, const std::map<std::string, std::string>& sections,
                              const UnicodeNames& names);

// The page: the template with its placeholders filled in. The template
// holds the line <!-- glyphon:definitions --> where the tables go, and may
// name the version as @GLYPHON_VERSION@. Throws std::runtime_error when the
// template has no place for the tables.
std::string helpPage(std::string_view pageTemplate, std::string_view tables, std::string_view version);

inline constexpr std::string_view tablesPlaceholder = "<!-- glyphon:definitions -->";
