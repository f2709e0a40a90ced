#pragma once
// The tool's command line: glyphon check | type | list | import, with their options.
// Arguments are UTF-8 (the Windows entry point converts its UTF-16 ones).
#include <optional>
#include <string>
#include <vector>

enum class CommandKind { check, type, list, import, help, version };

struct CommandLine {
    CommandKind kind = CommandKind::help;
    std::optional<std::string> definitionsFile; // check's FILE, or --definitions (for import: the defaults it is held against)
    std::optional<std::string> userFile;        // --user
    bool json = false;                          // list --json
    std::vector<std::string> sequences;         // type's SEQUENCE arguments; none: read standard input
    std::optional<std::string> composeFile;     // import's FILE
    std::optional<std::string> outputFile;      // import --output; none: standard output
    bool force = false;                         // import --force: --output may replace an existing file
    std::optional<std::string> locale;          // import --locale
    std::optional<std::string> localeDirectory; // import --locale-dir
};

struct ParsedCommandLine {
    bool ok = false;
    CommandLine command;
    std::string error; // when !ok: what is wrong, for the usage message
};

// The arguments after the program name.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments);

// The usage summary, several lines, each ending in a line feed.
std::string usageText();
