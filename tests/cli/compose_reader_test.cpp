// Reading Compose files: what a sequence line holds, why a line is refused,
// and where includes lead, over files held in memory.
#include "import/compose_reader.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Files = std::map<std::string, std::string>;

ComposeReading readFrom(const Files& files, const ComposeIncludeSettings& settings = {})
{
    return readComposeFile("main", settings, [&files](const std::string& path) -> std::optional<std::string> {
        const auto found = files.find(path);
        if (found == files.end()) return std::nullopt;
        return found->second;
    });
}

TEST(ComposeReader, ReadsEventsAndResults)
{
    const ComposeReading reading = readFrom({{"main", "# a comment\n"
                                                      "\n"
                                                      "  <Multi_key> <a>\t<e> : \"\\\"\\\\\\303\\251\\xc3\\xA9#\" ae # comment\r\n"
                                                      "<Multi_key> <s> <s> : ssharp\n"
                                                      "<Multi_key> <x> :\"\"\n"}});
    ASSERT_FALSE(reading.failure);
    EXPECT_TRUE(reading.refused.empty());
    ASSERT_EQ(reading.sequences.size(), 3u);
    const ComposeSequence& first = reading.sequences[0];
    EXPECT_EQ(first.place.file, "main");
    EXPECT_EQ(first.place.line, 3u);
    EXPECT_EQ(first.events, (std::vector<std::string>{"Multi_key", "a", "e"}));
    EXPECT_EQ(first.resultString, "\"\\éé#");
    EXPECT_EQ(first.resultKeysym, "ae");
    EXPECT_FALSE(reading.sequences[1].resultString);
    EXPECT_EQ(reading.sequences[1].resultKeysym, "ssharp");
    EXPECT_EQ(reading.sequences[2].resultString, "");
}

TEST(ComposeReader, RefusesLinesItCannotRead)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"<Multi_key> <a>", "no colon before the result"},
        {"<Multi_key> <a> \"x\"", "no colon before the result"},
        {": \"x\"", "no events before the colon"},
        {"<Multi_key> <a : \"x\"", "an event without its closing >"},
        {"<Multi_key> <nosuch> : \"x\"", "an unknown keysym nosuch"},
        {"<Multi_key> <> : \"x\"", "an empty keysym name"},
        {"<Multi_key> <a> : nosuch", "an unknown keysym nosuch"},
        {"<Multi_key> <a> :", "no result after the colon"},
        {"<Multi_key> <a> : # only a comment", "no result after the colon"},
        {"<Multi_key> <a> : \"x\" a b", "more after the result"},
        {"<Multi_key> <a> : \"x", "a string without its closing quote"},
        {"<Multi_key> <a> : \"x\\", "a string without its closing quote"},
        {"<Multi_key> <a> : \"\\n\"", "an unknown escape \\n"},
        {"<Multi_key> <a> : \"\\400\"", "an octal escape beyond \\377"},
        {"<Multi_key> <a> : \"\\x\"", "\\x without hexadecimal digits"},
        {"<Multi_key> <a> : \"\\351\"", "a result string that is not UTF-8"},
        {"<Multi_key> Control <a> : \"x\"", "\"Control\" where an event belongs"},
        {"include \"%Q\"", "an unknown substitution %Q"},
        {"include \"a%\"", "a lone % in the included file's name"},
        {"include \"a\" b", "more after the included file's name"},
    };
    for (const auto& [line, why] : cases) {
        const ComposeReading reading = readFrom({{"main", "<Multi_key> <b> : \"b\"\n" + line + "\n"}});
        ASSERT_FALSE(reading.failure) << line;
        ASSERT_EQ(reading.refused.size(), 1u) << line;
        EXPECT_EQ(reading.refused[0].why, why) << line;
        EXPECT_FALSE(reading.refused[0].modifiers) << line;
        EXPECT_EQ(reading.refused[0].place.line, 2u) << line;
        EXPECT_EQ(reading.sequences.size(), 1u) << line;
    }
}

TEST(ComposeReader, RefusesEveryFormOfModifiers)
{
    for (const char* line : {"Ctrl <a> : \"x\"", "<Multi_key> Shift <a> : \"x\"", "!Alt <a> : \"x\"", "~Meta <a> : \"x\"",
                             "! Lock ~Caps <a> : \"x\"", "None <a> : \"x\""}) {
        const ComposeReading reading = readFrom({{"main", line}});
        ASSERT_EQ(reading.refused.size(), 1u) << line;
        EXPECT_TRUE(reading.refused[0].modifiers) << line;
        EXPECT_EQ(reading.refused[0].place.line, 1u) << line;
    }
}

TEST(ComposeReader, FollowsIncludesWithTheirSubstitutions)
{
    ComposeIncludeSettings settings;
    settings.localeDirectory = "loc";
    settings.locale = "xx";
    settings.home = "/home/me";
    const ComposeReading reading = readFrom({{"main", "include \"%L\"\n<Multi_key> <c> : \"c\"\ninclude \"%H/%%.XCompose\"\n"},
                                             {"loc/xx/Compose", "include \"%S/shared\"\n<Multi_key> <b> : \"b\"\n"},
                                             {"loc/shared", "<Multi_key> <a> : \"a\"\n"},
                                             {"/home/me/%.XCompose", "<Multi_key> <d> : \"d\"\n"}},
                                            settings);
    ASSERT_FALSE(reading.failure) << *reading.failure;
    std::vector<std::string> order;
    for (const ComposeSequence& sequence : reading.sequences) {
        order.push_back(sequence.place.file + ":" + std::to_string(sequence.place.line) + " " + *sequence.resultString);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"loc/shared:1 a", "loc/xx/Compose:2 b", "main:2 c", "/home/me/%.XCompose:1 d"}));
}

TEST(ComposeReader, StopsAtWhatItCannotRead)
{
    ComposeIncludeSettings noLocale;
    noLocale.localeDirectoryNeed = "needs --locale-dir";
    noLocale.homeVariable = "USERPROFILE";
    const std::vector<std::pair<Files, std::string>> cases = {
        {{}, "cannot read main"},
        {{{"main", "\n include \"other\" # comment\n"}}, "main:2: cannot read the included file other"},
        {{{"main", "include \"main\"\n"}}, "main:1: includes nested more than 16 deep (does a file include itself?)"},
        {{{"main", "include \"%L\"\n"}}, "main:1: %L needs --locale-dir"},
        {{{"main", "include \"%S/x\"\n"}}, "main:1: %S needs --locale-dir"},
        {{{"main", "include \"%H/x\"\n"}}, "main:1: %H needs USERPROFILE, which is not set"},
    };
    for (const auto& [files, failure] : cases) {
        const ComposeReading reading = readFrom(files, noLocale);
        EXPECT_EQ(reading.failure.value_or("(read)"), failure);
    }
}

} // namespace
