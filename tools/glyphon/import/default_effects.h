#pragma once
// What an imported user file does to the default definitions once the
// plug-in merges it over them, as `glyphon check --user` finds it: default
// definitions it gives a different result, default definitions that a
// shorter imported name makes untypeable, and imported definitions that a
// shorter default name makes untypeable. One report line per kind, with a
// count and the first few examples.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "import/compose_import.h"

// defaults: the default definitions document as the plug-in reads it;
// defaultsName: the file as the report names it.
std::vector<std::string> defaultEffectsReport(const nlohmann::json& defaults, const std::string& defaultsName,
                                              const ComposeImport& imported);
