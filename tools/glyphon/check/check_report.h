#pragma once
// What `glyphon check` says about a default file and a user file: one line
// per finding, "place: severity: text" (the place is the file and, where the
// finding has one, its line), in file order, then a summary. The facts come
// from the plug-in's own reader, loader and rules check; the wording is the tool's.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "check/json_syntax_error.h"
#include "check/member_lines.h"

// One rule that would empty the rules table, and why.
struct RuleFinding {
    std::string rule; // the member name (UTF-8)
    std::string what; // which element and what is wrong with it
};

// One definitions file as the plug-in's reader saw it.
struct FileReading {
    std::string name; // as the user gave it
    bool opened = false;
    nlohmann::json document;                  // the reader's result; discarded when invalid
    std::optional<JsonSyntaxError> syntaxError; // where and why, when invalid
    MemberLines lines;                        // where each member is written, when valid
};

// A file as the reader gave it: its document, and from the text it read
// where the text is invalid, or where each member and each rule is written.
FileReading fileReading(std::string name, bool opened, nlohmann::json document, const std::string& text);

struct CheckFacts {
    FileReading defaults;
    std::optional<FileReading> user;
    bool userSwitchedOff = false;          // the loader turned user definitions off
    const nlohmann::json* inForce = nullptr; // the definitions document after loading (not copied: it may be deep)
    std::size_t rulesInForce = 0;          // entries of the rules table after loading
    std::vector<RuleFinding> ruleFindings; // of the rules object in force
};

struct CheckReport {
    std::vector<std::string> lines;
    int exitStatus = 0; // 1 when the plug-in would ignore all or part of what the files say
};

CheckReport reportCheck(const CheckFacts& facts);
