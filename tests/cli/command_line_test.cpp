// The tool's command line: what each form means, and the usage errors.
#include "shared/command_line.h"

#include <gtest/gtest.h>

namespace {

using Arguments = std::vector<std::string>;

CommandLine parsed(const Arguments& arguments)
{
    const ParsedCommandLine result = parseCommandLine(arguments);
    EXPECT_TRUE(result.ok) << result.error;
    return result.command;
}

TEST(CommandLine, CheckTakesTheFileAndAUserFile)
{
    const CommandLine command = parsed({"check", "defaults.jsonc", "--user", "mine.jsonc"});
    EXPECT_EQ(command.kind, CommandKind::check);
    EXPECT_EQ(command.definitionsFile, "defaults.jsonc");
    EXPECT_EQ(command.userFile, "mine.jsonc");

    const CommandLine inline_ = parsed({"check", "--user=mine.jsonc", "defaults.jsonc"});
    EXPECT_EQ(inline_.definitionsFile, "defaults.jsonc");
    EXPECT_EQ(inline_.userFile, "mine.jsonc");
}

TEST(CommandLine, TypeTakesSequencesAndOptionsInAnyOrder)
{
    const CommandLine command = parsed({"type", "e '", "--definitions", "d.jsonc", "- -", "--user", "u.jsonc", ""});
    EXPECT_EQ(command.kind, CommandKind::type);
    EXPECT_EQ(command.definitionsFile, "d.jsonc");
    EXPECT_EQ(command.userFile, "u.jsonc");
    EXPECT_EQ(command.sequences, (Arguments{"e '", "- -", ""}));
}

TEST(CommandLine, TypeWithoutSequencesReadsStandardInput)
{
    const CommandLine command = parsed({"type"});
    EXPECT_TRUE(command.sequences.empty());
    EXPECT_FALSE(command.definitionsFile.has_value());
}

TEST(CommandLine, DoubleDashEndsTheOptions)
{
    const CommandLine command = parsed({"type", "--", "--user", "--"});
    EXPECT_EQ(command.sequences, (Arguments{"--user", "--"}));
    EXPECT_FALSE(command.userFile.has_value());
}

TEST(CommandLine, ListTakesJson)
{
    const CommandLine command = parsed({"list", "--json", "--definitions=d.jsonc"});
    EXPECT_EQ(command.kind, CommandKind::list);
    EXPECT_TRUE(command.json);
    EXPECT_EQ(command.definitionsFile, "d.jsonc");
    EXPECT_FALSE(parsed({"list"}).json);
}

TEST(CommandLine, ImportTakesTheComposeFileAndItsOptions)
{
    const CommandLine command =
        parsed({"import", "--locale=de_DE.UTF-8", "my.XCompose", "--output", "out.jsonc", "--locale-dir", "dir"});
    EXPECT_EQ(command.kind, CommandKind::import);
    EXPECT_EQ(command.composeFile, "my.XCompose");
    EXPECT_EQ(command.outputFile, "out.jsonc");
    EXPECT_EQ(command.locale, "de_DE.UTF-8");
    EXPECT_EQ(command.localeDirectory, "dir");

    EXPECT_FALSE(command.force);
    EXPECT_FALSE(command.definitionsFile);

    const CommandLine plain = parsed({"import", "my.XCompose"});
    EXPECT_FALSE(plain.outputFile || plain.locale || plain.localeDirectory || plain.force);

    const CommandLine forced = parsed({"import", "--force", "my.XCompose", "--output=o", "--definitions", "d.jsonc"});
    EXPECT_TRUE(forced.force);
    EXPECT_EQ(forced.outputFile, "o");
    EXPECT_EQ(forced.definitionsFile, "d.jsonc");
}

TEST(CommandLine, HelpAndVersion)
{
    EXPECT_EQ(parsed({"--help"}).kind, CommandKind::help);
    EXPECT_EQ(parsed({"-h"}).kind, CommandKind::help);
    EXPECT_EQ(parsed({"--version"}).kind, CommandKind::version);
}

TEST(CommandLine, RefusesWhatItCannotMean)
{
    const std::vector<std::pair<Arguments, const char*>> cases = {
        {{}, "no command"},
        {{"frobnicate"}, "unknown command"},
        {{"check"}, "needs a definitions file"},
        {{"check", ""}, "needs a definitions file"},
        {{"check", "a", "b"}, "one definitions file"},
        {{"check", "a", "--definitions", "b"}, "unknown option --definitions"},
        {{"check", "a", "--json"}, "--json belongs to the list command"},
        {{"type", "--json"}, "--json belongs to the list command"},
        {{"list", "--json=yes"}, "takes no value"},
        {{"list", "e"}, "takes no arguments"},
        {{"type", "--user"}, "--user needs a file name"},
        {{"type", "--user="}, "--user needs a file name"},
        {{"type", "--user", "a", "--user", "b"}, "--user given twice"},
        {{"type", "--definitions", "a", "--definitions=b"}, "--definitions given twice"},
        {{"type", "--frob"}, "unknown option --frob"},
        {{"import"}, "import needs a Compose file"},
        {{"import", "a", "b"}, "one Compose file, not 2"},
        {{"import", "a", "--user", "u"}, "unknown option --user for import"},
        {{"import", "a", "--force"}, "--force goes with --output"},
        {{"import", "a", "--output", "o", "--force=yes"}, "--force takes no value"},
        {{"type", "--force"}, "--force belongs to the import command"},
        {{"import", "a", "--locale"}, "--locale needs a locale name"},
        {{"import", "a", "--locale-dir="}, "--locale-dir needs a directory"},
        {{"import", "a", "--output", "o", "--output", "p"}, "--output given twice"},
        {{"list", "--output", "o"}, "unknown option --output for list"},
        {{"--help", "type"}, "takes no arguments"},
        {{"--version", "x"}, "takes no arguments"},
    };
    for (const auto& [arguments, message] : cases) {
        const ParsedCommandLine result = parseCommandLine(arguments);
        EXPECT_FALSE(result.ok) << testing::PrintToString(arguments);
        EXPECT_NE(result.error.find(message), std::string::npos) << result.error;
    }
}

} // namespace
