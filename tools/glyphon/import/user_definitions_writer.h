#pragma once
// The user definitions file that glyphon import writes: a header of comments
// (the source, the counts, the report, how to use the file), then one member
// per line, sorted by name.
#include <string>

#include "import/compose_import.h"

// How many definitions came from how many <Multi_key> sequences, one line.
std::string importSummary(const ComposeImport& imported);

// source: the Compose file as the user named it.
std::string importedDefinitionsText(const ComposeImport& imported, const std::string& source);
