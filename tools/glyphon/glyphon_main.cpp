#include "glyphon_main.h"

#include "door/file_snapshot.h"
#include "door/plugin_bridge.h"
#include "glyphon_version.h"
#include "import/compose_environment.h"
#include "import/compose_import.h"
#include "import/compose_reader.h"
#include "import/default_effects.h"
#include "import/user_definitions_writer.h"
#include "notation/definitions_analysis.h"
#include "notation/definitions_listing.h"
#include "notation/sequence_batch.h"
#include "settings/whole_text.h"
#include "shared/command_line.h"
#include "shared/text_utf8.h"

#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>

namespace {

// Read at path, named as the user named it.
FileReading readForReport(const std::string& path, const std::string& name)
{
    DefinitionsText read = readDefinitionsText(path);
    return fileReading(name, read.opened, std::move(read.document), read.text);
}

// Why the plug-in ignores a file, in a few words; empty when it does not.
// Only check says where members are written: type and list never look for them.
std::string whyUnusable(const std::string& path)
{
    const DefinitionsText read = readDefinitionsText(path);
    if (!read.opened) return "cannot be read";
    if (read.document.is_discarded()) {
        const std::optional<JsonSyntaxError> syntaxError = findJsonSyntaxError(read.text);
        if (!syntaxError) return "is not valid JSON";
        if (!syntaxError->positioned) return "is not valid JSON (" + syntaxError->why + ")";
        return "is not valid JSON (line " + std::to_string(syntaxError->line) + ", column " +
               std::to_string(syntaxError->column) + ": " + syntaxError->why + ")";
    }
    if (!read.document.is_object()) return "has " + jsonTypeName(read.document) + " at the top level, not an object";
    return "";
}

int check(const CommandLine& command, std::ostream& out, std::ostream& err)
{
    const FileSnapshot defaults(command.definitionsFile);
    const FileSnapshot user(command.userFile);
    CheckFacts facts;
    facts.defaults = readForReport(*defaults.readPath(), *command.definitionsFile);
    if (!facts.defaults.opened) {
        err << "glyphon: cannot read " << wellFormedUtf8(*command.definitionsFile) << '\n';
        return 2;
    }
    if (command.userFile) facts.user = readForReport(*user.readPath(), *command.userFile);

    const LoadOutcome outcome = loadDefinitionsFrom(*defaults.readPath(), user.readPath());
    if (!outcome.defaultOpened) {
        err << "glyphon: cannot read " << wellFormedUtf8(*command.definitionsFile) << '\n';
        return 2;
    }
    facts.userSwitchedOff = outcome.userSwitchedOff;
    const nlohmann::json& inForce = definitionsInForce();
    facts.inForce = &inForce;
    facts.rulesInForce = rulesInForce().size();
    if (inForce.is_object()) {
        const auto rules = inForce.find(implicitCombiningRulesMember);
        if (rules != inForce.end() && rules->is_object()) facts.ruleFindings = findRuleFindings(*rules);
    }

    const CheckReport report = reportCheck(facts);
    for (const std::string& line : report.lines) out << line << '\n';
    return resultsWritten(out, err) ? report.exitStatus : 2;
}

// Loads the table for type and list; false (after saying why) when the
// definitions file cannot be read.
bool loadForUse(const CommandLine& command, const std::string& shippedDefinitionsFile, std::ostream& err)
{
    const std::string defaults = command.definitionsFile.value_or(shippedDefinitionsFile);
    const FileSnapshot defaultsRead(defaults);
    const FileSnapshot userRead(command.userFile);
    const LoadOutcome outcome = loadDefinitionsFrom(*defaultsRead.readPath(), userRead.readPath());
    if (!outcome.defaultOpened) {
        err << "glyphon: cannot read " << wellFormedUtf8(defaults) << '\n';
        return false;
    }
    if (const std::string why = whyUnusable(*defaultsRead.readPath()); !why.empty()) {
        err << "glyphon: warning: " << wellFormedUtf8(defaults) << ' ' << wellFormedUtf8(why)
            << ": no definitions from it are in force\n";
    }
    if (command.userFile && outcome.userSwitchedOff) {
        const std::string why = whyUnusable(*userRead.readPath());
        err << "glyphon: warning: " << wellFormedUtf8(*command.userFile) << ' '
            << wellFormedUtf8(why.empty() ? "cannot be used" : why) << ": using " << wellFormedUtf8(defaults)
            << " alone\n";
    }
    return true;
}

// A whole file as bytes; nothing when it cannot be opened or read (a folder
// opens on Linux, and its first read fails).
std::optional<std::string> readWholeFile(const std::string& path)
{
    std::ifstream stream(toolPath(path), std::ios::binary);
    if (!stream) return std::nullopt;
    std::string content = readWholeText(stream);
    if (stream.bad()) return std::nullopt;
    return content;
}

// Anything at the path, a broken link too.
bool somethingIsAt(const std::string& path)
{
    std::error_code error;
    return std::filesystem::symlink_status(toolPath(path), error).type() != std::filesystem::file_type::not_found && !error;
}

int importCompose(const CommandLine& command, const std::string& shippedDefinitionsFile, std::ostream& out,
                  std::ostream& err)
{
    if (command.outputFile && !command.force && somethingIsAt(*command.outputFile)) {
        err << "glyphon: " << wellFormedUtf8(*command.outputFile) << " exists already: give --force to replace it\n";
        return 2;
    }
    const ComposeReading reading =
        readComposeFile(*command.composeFile, composeIncludeSettings(command.locale, command.localeDirectory), readWholeFile);
    if (reading.failure) {
        err << "glyphon: " << wellFormedUtf8(*reading.failure) << '\n';
        return 2;
    }
    ComposeImport imported = importComposeSequences(reading);

    // Held against the default definitions the plug-in merges it over.
    const std::string defaults = command.definitionsFile.value_or(shippedDefinitionsFile);
    const FileSnapshot defaultsRead(defaults);
    const nlohmann::json defaultsDocument = readDefinitionsText(*defaultsRead.readPath()).document;
    const std::string defaultsName = command.definitionsFile.value_or("glyphon-default.jsonc");
    for (std::string& line : defaultEffectsReport(defaultsDocument, defaultsName, imported)) {
        imported.report.push_back(std::move(line));
    }
    const std::string text = importedDefinitionsText(imported, *command.composeFile);
    err << importSummary(imported) << '\n';
    for (const std::string& line : imported.report) err << line << '\n';
    const int status = imported.everythingCarried ? 0 : 1;
    if (!command.outputFile) {
        out << text;
        return resultsWritten(out, err) ? status : 2;
    }
    std::ofstream file(toolPath(*command.outputFile), std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    if (!file) {
        err << "glyphon: cannot write " << wellFormedUtf8(*command.outputFile) << '\n';
        return 2;
    }
    return status;
}

} // namespace

int runGlyphon(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out, std::ostream& err,
               const std::string& shippedDefinitionsFile)
{
    const ParsedCommandLine parsed = parseCommandLine(arguments);
    if (!parsed.ok) {
        err << "glyphon: " << wellFormedUtf8(parsed.error) << '\n' << usageText();
        return 2;
    }
    const CommandLine& command = parsed.command;
    switch (command.kind) {
    case CommandKind::help:
        out << usageText()
            << "\n"
               "  check  says why a definitions file does not work as meant\n"
               "  type   prints, as a JSON string, what each sequence types\n"
               "  list   prints every reachable definition and every rule in force\n"
               "  import turns an X11 Compose file into a user definitions file and reports\n"
               "         what it could not carry over and what it does to the default definitions\n"
               "         (--definitions: those, by default the shipped file; --force: OUT may be\n"
               "         replaced; --locale: for %L, default en_US.UTF-8; --locale-dir: for %L\n"
               "         and %S, default /usr/share/X11/locale, none on Windows)\n";
        return 0;
    case CommandKind::version:
        out << "glyphon " << GLYPHON_VERSION_TEXT << '\n';
        return 0;
    case CommandKind::check:
        return check(command, out, err);
    case CommandKind::type:
        if (!loadForUse(command, shippedDefinitionsFile, err)) return 2;
        if (!command.sequences.empty()) return typeSequenceArguments(command.sequences, out, err, typeTokens);
        return typeSequenceLines(in, out, err, typeTokens);
    case CommandKind::list: {
        if (!loadForUse(command, shippedDefinitionsFile, err)) return 2;
        const DefinitionsListing listing = listDefinitions(definitionsInForce(), rulesInForce());
        out << (command.json ? listAsJson(listing) : listAsTable(listing));
        return resultsWritten(out, err) ? 0 : 2;
    }
    case CommandKind::import:
        return importCompose(command, shippedDefinitionsFile, out, err);
    }
    return 2;
}
