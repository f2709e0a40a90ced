#pragma once
// The tool's door into the plug-in's process-wide state: its reader, its
// loader (with the merge and the rules builder), the definitions table the
// loader builds, its rules check and its engine. The tools reach that state
// only through here; the plug-in's pure pieces (the text coders, the table's
// record types and member names, the analysis of a document) they include
// directly. Nothing here decides anything the plug-in decides; it only calls it.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "check/check_report.h"
#include "definitions/definitions_table.h"

// A path the user gave (UTF-8) as the plug-in's file calls take it.
std::filesystem::path toolPath(const std::string& path);

// One file read the way the loader reads it (a stream in the platform's text
// mode, then the plug-in's reader). Not opened: document stays discarded.
struct DefinitionsText {
    bool opened = false;
    std::string text; // what was read, for the places of members and of a fault
    nlohmann::json document{nlohmann::json::value_t::discarded};
};
DefinitionsText readDefinitionsText(const std::string& path);

// Builds the process-wide definitions table from a default file and an
// optional user file, exactly as the plug-in's loader does.
struct LoadOutcome {
    bool defaultOpened = false;   // false: nothing was loaded
    bool userSwitchedOff = false; // the loader turned user definitions off
};
LoadOutcome loadDefinitionsFrom(const std::string& defaultPath, const std::optional<std::string>& userPath);

// The table the last load built: the merged document (null before any load,
// discarded when the default file is not valid JSON) and the rules built from it.
const nlohmann::json& definitionsInForce();
const std::map<std::u16string, CombiningRule>& rulesInForce();

// Every rule of a rules object that would empty the rules table.
std::vector<RuleFinding> findRuleFindings(const nlohmann::json& rulesObject);

// From a fresh engine state: the Glyphon key, the tokens, and the Glyphon key
// again when the sequence is still running with typed tokens. Tokens after
// the sequence has ended reach the editor as plain keys. Answers the text the
// editor received.
std::u16string typeTokens(const std::vector<std::u16string>& tokens);

// As typeTokens, and whether the sequence ended by itself with its last
// token: not earlier (later tokens then reach the editor as plain keys),
// and not only by the closing Glyphon key.
struct TypedTokens {
    std::u16string text;
    bool endedWithLastToken = false;
};
TypedTokens typeTokensToTheirEnd(const std::vector<std::u16string>& tokens);

// The look-up's own check of a way to type a text (engine/sequence_trial.h):
// the tokens, tried with the engine on a saved copy of its state, end their
// sequence with the last one and type exactly the text.
bool tokensTypeExactly(const std::vector<std::u16string>& tokens, const std::u16string& text);
