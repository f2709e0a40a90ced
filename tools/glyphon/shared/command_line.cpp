#include "shared/command_line.h"

#include <string_view>

namespace {

ParsedCommandLine usageError(std::string message)
{
    ParsedCommandLine result;
    result.error = std::move(message);
    return result;
}

} // namespace

std::string usageText()
{
    return "usage: glyphon check FILE [--user USERFILE]\n"
           "       glyphon type [--definitions FILE] [--user USERFILE] [SEQUENCE ...]\n"
           "       glyphon list [--definitions FILE] [--user USERFILE] [--json]\n"
           "       glyphon import FILE [--output OUT [--force]] [--definitions FILE] [--locale NAME]\n"
           "                           [--locale-dir DIR]\n"
           "       glyphon --help | --version\n";
}

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments)
{
    ParsedCommandLine result;
    CommandLine& command = result.command;
    if (arguments.empty()) return usageError("no command given");

    const std::string& name = arguments[0];
    if (name == "check") {
        command.kind = CommandKind::check;
    } else if (name == "type") {
        command.kind = CommandKind::type;
    } else if (name == "list") {
        command.kind = CommandKind::list;
    } else if (name == "import") {
        command.kind = CommandKind::import;
    } else if (name == "--help" || name == "-h" || name == "help") {
        if (arguments.size() > 1) return usageError("--help takes no arguments");
        command.kind = CommandKind::help;
        result.ok = true;
        return result;
    } else if (name == "--version") {
        if (arguments.size() > 1) return usageError("--version takes no arguments");
        command.kind = CommandKind::version;
        result.ok = true;
        return result;
    } else {
        return usageError("unknown command \"" + name + "\"");
    }

    std::vector<std::string> operands;
    bool optionsEnded = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || argument.size() < 2 || argument.compare(0, 2, "--") != 0) {
            operands.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // --name VALUE or --name=VALUE
        const std::size_t equals = argument.find('=');
        const std::string option = argument.substr(0, equals);
        std::optional<std::string> inlineValue;
        if (equals != std::string::npos) inlineValue = argument.substr(equals + 1);

        if (option == "--json") {
            if (command.kind != CommandKind::list) return usageError("--json belongs to the list command");
            if (inlineValue) return usageError("--json takes no value");
            command.json = true;
            continue;
        }
        if (option == "--force") {
            if (command.kind != CommandKind::import) return usageError("--force belongs to the import command");
            if (inlineValue) return usageError("--force takes no value");
            command.force = true;
            continue;
        }
        std::optional<std::string>* target = nullptr;
        std::string needs = "a file name";
        const bool importing = command.kind == CommandKind::import;
        if (option == "--user" && !importing) {
            target = &command.userFile;
        } else if (option == "--definitions" && command.kind != CommandKind::check) {
            target = &command.definitionsFile;
        } else if (option == "--output" && importing) {
            target = &command.outputFile;
        } else if (option == "--locale" && importing) {
            target = &command.locale;
            needs = "a locale name";
        } else if (option == "--locale-dir" && importing) {
            target = &command.localeDirectory;
            needs = "a directory";
        } else {
            return usageError("unknown option " + option + " for " + name);
        }
        if (*target) return usageError(option + " given twice");
        if (inlineValue) {
            *target = *inlineValue;
        } else if (i + 1 < arguments.size()) {
            *target = arguments[++i];
        } else {
            return usageError(option + " needs " + needs);
        }
        if ((*target)->empty()) return usageError(option + " needs " + needs);
    }

    switch (command.kind) {
    case CommandKind::check:
        if (operands.empty()) return usageError("check needs a definitions file");
        if (operands.size() > 1) return usageError("check takes one definitions file, not " + std::to_string(operands.size()));
        if (operands[0].empty()) return usageError("check needs a definitions file");
        command.definitionsFile = operands[0];
        break;
    case CommandKind::type:
        command.sequences = std::move(operands);
        break;
    case CommandKind::list:
        if (!operands.empty()) return usageError("list takes no arguments besides its options");
        break;
    case CommandKind::import:
        if (operands.empty() || operands[0].empty()) return usageError("import needs a Compose file");
        if (operands.size() > 1) return usageError("import takes one Compose file, not " + std::to_string(operands.size()));
        command.composeFile = operands[0];
        if (command.force && !command.outputFile) return usageError("--force goes with --output");
        break;
    default:
        break;
    }
    result.ok = true;
    return result;
}
