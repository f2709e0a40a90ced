#pragma once
// The user guide's generated part: every definition and every rule in force
// in a definitions file (the listing that `glyphon list` prints) and every
// character the combiner makes, as HTML tables under one filter bar. The page's script (in the template) filters them and answers for any
// one character with its code point.
#include <string>
#include <string_view>
#include <vector>

#include "combiner_table.h"
#include "definition_sections.h"
#include "notation/definitions_listing.h"
#include "unicode_characters.h"

// Text as HTML character data or attribute value: & < > " escaped.
std::string htmlEscaped(std::string_view text);

// The names of definitions made of hexadecimal digits alone ("ae", "12"):
// typed as the first digits of a bare code point, they complete first.
std::vector<std::string> hexadecimalNames(const DefinitionsListing& listing);

// sections: memberSections of the file the listing comes from. The
// definitions stand in the sections of the file, in its order, each sorted as
// sequenceBefore says.
std::string definitionsTables(const DefinitionsListing& listing, const DefinitionSections& sections,
                              const std::vector<CombinerRow>& combinerRows, const UnicodeCharacters& characters);

// The page: the template with its placeholders filled in. The template
// holds the line <!-- glyphon:definitions --> where the tables go, and may
// name the version as @GLYPHON_VERSION@. Throws std::runtime_error when the
// template has no place for the tables.
std::string helpPage(std::string_view pageTemplate, std::string_view tables, std::string_view version);

inline constexpr std::string_view tablesPlaceholder = "<!-- glyphon:definitions -->";
