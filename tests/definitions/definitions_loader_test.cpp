// Loading the definitions files from disk through the host: what is in force
// afterwards for each combination of default and user file, and what a load
// that cannot open the default file leaves alone.
#include "definitions/definitions_loader.h"
#include "definitions/definitions_table.h"
#include "host/host_messages.h"
#include "settings/settings.h"
#include "support/definitions_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

enum class User { off, file, missing, folder, emptyPath, nulInPath };

struct LoadCase {
    const char* name;
    std::string defaultText;
    User user;
    std::string userText;
    const char* expected; // the definitions document afterwards, as JSON; null: "discarded"
    bool userEnabledAfter;
    std::vector<std::u16string> ruleKeys;
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class LoadingDefinitions : public DefinitionsFixture, public testing::WithParamInterface<LoadCase> {};

std::vector<std::u16string> ruleKeys()
{
    std::vector<std::u16string> keys;
    for (const auto& [key, rule] : implicitCombiningRules) {
        keys.push_back(key);
    }
    return keys;
}

TEST_P(LoadingDefinitions, PutsInForceWhatTheFilesAllow)
{
    const LoadCase& c = GetParam();
    writeDefaultFile(c.defaultText);
    switch (c.user) {
    case User::off:
        break;
    case User::file:
        useUserFile(writeUserFile(c.userText));
        break;
    case User::missing:
        useUserFile(folder.hostPath(u"absent.jsonc"));
        break;
    case User::folder:
        folder.makeFolder(u"a folder.jsonc");
        useUserFile(folder.hostPath(u"a folder.jsonc"));
        break;
    case User::emptyPath:
        useUserFile(u"");
        break;
    case User::nulInPath:
        // The text before U+0000 names a valid file, which must not be read.
        useUserFile(writeUserFile(c.userText) + std::u16string(1, u'\0') + u".bak");
        break;
    }

    EXPECT_TRUE(loadDefinitions());

    if (c.expected == nullptr) {
        EXPECT_TRUE(definitions.is_discarded()) << definitions.dump();
    } else {
        EXPECT_EQ(definitions, json::parse(c.expected));
    }
    EXPECT_EQ(userDefinitionsEnabled.get(), c.userEnabledAfter);
    EXPECT_EQ(userDefinitionsChecked(), c.userEnabledAfter);
    EXPECT_EQ(hostDouble.countOf(NPPM_SETMENUITEMCHECK), 1u);
    EXPECT_EQ(ruleKeys(), c.ruleKeys);
}

const std::string threeRules = R"({
    "ss": "\u00DF",
    "implicit combining rules": {
        "'": ["\u0301", "\u030B", true, "\u0317"],
        "^": ["\u0302", false, false, "\u032D"],
        ".": ["\u0307", false, true, "\u0323"]
    }
})";

INSTANTIATE_TEST_SUITE_P(Files, LoadingDefinitions, testing::Values(
    LoadCase{"DefaultAlone", threeRules, User::off, "", threeRules.c_str(), false, {u"'", u".", u"^"}},
    LoadCase{"UserRedefines", R"({"ss": "\u00DF", "a'": "\u00E1"})", User::file, R"({"ss": "sz"})",
             R"({"ss": "sz", "a'": "\u00E1"})", true, {}},
    LoadCase{"UserNullHidesADefinition", R"({"ss": "\u00DF", "a'": "\u00E1"})", User::file, R"({"ss": null})",
             R"({"ss": null, "a'": "\u00E1"})", true, {}},
    LoadCase{"UserAddsAndReplacesWholeValues", R"({"a": {"x": 1, "y": 2}})", User::file, R"({"a": {"z": 3}, "b": "2"})",
             R"({"a": {"z": 3}, "b": "2"})", true, {}},
    LoadCase{"UserRulesReplaceAllDefaultRules", threeRules, User::file,
             R"({"implicit combining rules": {"~": ["\u0303", false, true, true]}})",
             R"({"ss": "\u00DF", "implicit combining rules": {"~": ["\u0303", false, true, true]}})", true, {u"~"}},
    LoadCase{"OneMalformedUserRuleLeavesNoRules", threeRules, User::file,
             R"({"ae": "\u00E6", "implicit combining rules": {"'": ["\u0301", false, true, true], "~": ["\u0303", false, true]}})",
             R"({"ss": "\u00DF", "ae": "\u00E6", "implicit combining rules": {"'": ["\u0301", false, true, true], "~": ["\u0303", false, true]}})",
             true, {}},
    LoadCase{"MalformedDefaultRuleKeepsTheDefinitions", R"({"ss": "\u00DF", "implicit combining rules": {"'": ["ab", false, false, false]}})",
             User::off, "", R"({"ss": "\u00DF", "implicit combining rules": {"'": ["ab", false, false, false]}})", false, {}},
    LoadCase{"RulesMemberThatIsAString", R"({"implicit combining rules": "x"})", User::off, "",
             R"({"implicit combining rules": "x"})", false, {}},
    LoadCase{"UserEmptyObjectChangesNothing", threeRules, User::file, "{}", threeRules.c_str(), true, {u"'", u".", u"^"}},
    LoadCase{"CommentsAndByteOrderMarks", "\xEF\xBB\xBF// default\r\n{\"a\": \"1\" /* one */}\r\n", User::file,
             "\xEF\xBB\xBF{\"b\": \"2\"} // user\r\n", R"({"a": "1", "b": "2"})", true, {}},
    LoadCase{"InvalidDefault", R"({"a": "1",})", User::off, "", nullptr, false, {}},
    LoadCase{"EmptyDefault", "", User::off, "", nullptr, false, {}},
    LoadCase{"DefaultOfOnlyComments", "// nothing\n", User::off, "", nullptr, false, {}},
    LoadCase{"InvalidDefaultWithValidUser", "{", User::file, R"({"b": "2", "implicit combining rules": {}})",
             R"({"b": "2", "implicit combining rules": {}})", true, {}},
    LoadCase{"InvalidDefaultWithInvalidUser", "{", User::file, "{", nullptr, false, {}},
    LoadCase{"InvalidDefaultWithUserThatIsNoObject", "{", User::file, "[]", nullptr, false, {}},
    LoadCase{"NullDefaultWithValidUser", "null", User::file, R"({"b": "2"})", R"({"b": "2"})", true, {}},
    LoadCase{"ArrayDefaultWithValidUser", R"(["a"])", User::file, R"({"b": "2"})", R"({"b": "2"})", true, {}},
    LoadCase{"ScalarDefaultWithValidUser", "5", User::file, R"({"b": "2"})", R"({"b": "2"})", true, {}},
    LoadCase{"ScalarDefaultAlone", "5", User::off, "", "5", false, {}},
    LoadCase{"UserFileMissing", threeRules, User::missing, "", threeRules.c_str(), false, {u"'", u".", u"^"}},
    LoadCase{"UserFileIsAFolder", threeRules, User::folder, "", threeRules.c_str(), false, {u"'", u".", u"^"}},
    LoadCase{"UserFileEmptyPath", threeRules, User::emptyPath, "", threeRules.c_str(), false, {u"'", u".", u"^"}},
    LoadCase{"UserFilePathHoldingNul", threeRules, User::nulInPath, R"({"ss": "sz"})", threeRules.c_str(), false, {u"'", u".", u"^"}},
    LoadCase{"UserFileTrailingComma", threeRules, User::file, R"({"ss": "sz",})", threeRules.c_str(), false, {u"'", u".", u"^"}},
    LoadCase{"UserFileEmpty", threeRules, User::file, "", threeRules.c_str(), false, {u"'", u".", u"^"}},
    LoadCase{"UserFileInvalidUtf8", threeRules, User::file, "{\"ss\": \"\xC3\"}", threeRules.c_str(), false, {u"'", u".", u"^"}},
    LoadCase{"UserFileLoneSurrogate", threeRules, User::file, R"({"ss": "\ud800"})", threeRules.c_str(), false, {u"'", u".", u"^"}},
    LoadCase{"UserFileTextAfterTheValue", threeRules, User::file, R"({"ss": "sz"} {})", threeRules.c_str(), false, {u"'", u".", u"^"}},
    LoadCase{"UserFileNull", threeRules, User::file, "null", threeRules.c_str(), false, {u"'", u".", u"^"}},
    LoadCase{"UserFileArray", threeRules, User::file, R"([{"ss": "sz"}])", threeRules.c_str(), false, {u"'", u".", u"^"}},
    LoadCase{"UserFileString", threeRules, User::file, R"("ss")", threeRules.c_str(), false, {u"'", u".", u"^"}}));

class DefinitionsLoader : public DefinitionsFixture {
protected:
    // A table in force from an earlier load, and user definitions switched on
    // in the configuration document but not read yet.
    void prepareEarlierState()
    {
        definitions = json{{"x", "y"}};
        implicitCombiningRules = {{u"'", {0x301, 0, 1, 1}}};
        configuration = json{{"UserDefinitionsEnabled", true}, {"UserDefinitionsFile", "C:\\user.jsonc"}};
    }
    void expectEarlierStateUntouched()
    {
        EXPECT_EQ(definitions, (json{{"x", "y"}}));
        ASSERT_EQ(implicitCombiningRules.size(), 1u);
        EXPECT_EQ(implicitCombiningRules.at(u"'").plain, 0x301u);
        EXPECT_FALSE(userDefinitionsEnabled.isLoaded());
        EXPECT_FALSE(userDefinitionsFile.isLoaded());
        EXPECT_EQ(hostDouble.countOf(NPPM_SETMENUITEMCHECK), 0u);
    }
};

TEST_F(DefinitionsLoader, WithoutADefaultFileChangesNothing)
{
    prepareEarlierState();
    EXPECT_FALSE(loadDefinitions());
    expectEarlierStateUntouched();
}

TEST_F(DefinitionsLoader, AFolderAtTheDefaultFilesPathCannotBeOpened)
{
    folder.makeFolder(u"plugins\\Glyphon\\glyphon-default.jsonc");
    prepareEarlierState();
    EXPECT_FALSE(loadDefinitions());
    expectEarlierStateUntouched();
}

TEST_F(DefinitionsLoader, AHostWithoutAHomeDirectoryGivesNoDefaultFile)
{
    hostDouble.pluginHomePath = u"";
    prepareEarlierState();
    EXPECT_FALSE(loadDefinitions());
    expectEarlierStateUntouched();
}

TEST_F(DefinitionsLoader, AsksTheHostForItsHomeDirectoryInTwoSteps)
{
    writeDefaultFile("{}");
    EXPECT_TRUE(loadDefinitions());
    ASSERT_EQ(hostDouble.countOf(NPPM_GETPLUGINHOMEPATH), 2u);
    EXPECT_EQ(hostDouble.received[1].wParam, hostDouble.pluginHomePath.size() + 1);
}

TEST_F(DefinitionsLoader, ADefaultFileRemovedWhileRunningKeepsTheLastTable)
{
    writeDefaultFile(threeRules);
    ASSERT_TRUE(loadDefinitions());
    std::filesystem::remove(folder.path() / "plugins" / "Glyphon" / "glyphon-default.jsonc");

    useUserFile(writeUserFile(R"({"ss": "sz"})"));
    EXPECT_FALSE(loadDefinitions());
    EXPECT_EQ(definitions, json::parse(threeRules));
    EXPECT_EQ(implicitCombiningRules.size(), 3u);
    EXPECT_FALSE(userDefinitionsChecked()); // still as the first load left it
    EXPECT_EQ(hostDouble.countOf(NPPM_SETMENUITEMCHECK), 1u);
    EXPECT_TRUE(userDefinitionsEnabled.get());
}

TEST_F(DefinitionsLoader, AUserFileDeletedLaterSwitchesUserDefinitionsOff)
{
    writeDefaultFile(R"({"ss": "\u00DF"})");
    useUserFile(writeUserFile(R"({"ss": "sz"})"));
    ASSERT_TRUE(loadDefinitions());
    EXPECT_EQ(definitions.at("ss"), "sz");
    EXPECT_TRUE(userDefinitionsChecked());

    std::filesystem::remove(folder.path() / "user.jsonc");
    EXPECT_TRUE(loadDefinitions());
    EXPECT_EQ(definitions.at("ss"), "\xC3\x9F");
    EXPECT_FALSE(userDefinitionsEnabled.get());
    EXPECT_FALSE(userDefinitionsChecked());
    // The change is in the document, to be saved at shutdown; the path stays.
    EXPECT_EQ(configuration.at("UserDefinitionsEnabled"), false);
    EXPECT_EQ(userDefinitionsFile.get(), folder.hostPath(u"user.jsonc"));
}

TEST_F(DefinitionsLoader, EveryLoadBuildsTheTableAfresh)
{
    writeDefaultFile(threeRules);
    useUserFile(writeUserFile(R"({"extra": "1"})"));
    ASSERT_TRUE(loadDefinitions());
    writeDefaultFile(R"({"only": "this"})");
    userDefinitionsEnabled.set(false);
    ASSERT_TRUE(loadDefinitions());
    EXPECT_EQ(definitions, (json{{"only", "this"}}));
    EXPECT_TRUE(implicitCombiningRules.empty());
    EXPECT_FALSE(userDefinitionsChecked());
}

TEST_F(DefinitionsLoader, AnInvalidDefaultFileEmptiesTheTable)
{
    writeDefaultFile(threeRules);
    ASSERT_TRUE(loadDefinitions());
    writeDefaultFile("{\"ss\": ");
    EXPECT_TRUE(loadDefinitions());
    EXPECT_TRUE(definitions.is_discarded());
    EXPECT_TRUE(implicitCombiningRules.empty());
}

TEST_F(DefinitionsLoader, ReadsAndMergesPathsOutsideAscii)
{
    TestFolder home(u"Glyphon h\u00F4me \u00C5\u00E9\u4E2D \xD835\xDC65");
    hostDouble.pluginHomePath = home.hostPath(u"plugins");
    home.write(u"plugins\\Glyphon\\glyphon-default.jsonc", "{\r\n  \"ss\": \"\\u00DF\", // sharp s\r\n  \"a'\": \"\xC3\xA1\"\r\n}\r\n");
    home.write(u"d\u00E9finitions\\mine \u263A.jsonc", "{\r\n  \"ss\": \"sz\"\r\n}\r\n");
    useUserFile(home.hostPath(u"d\u00E9finitions\\mine \u263A.jsonc"));
#ifdef _WIN32
    ASSERT_EQ(hostDouble.pluginHomePath.substr(1, 2), u":\\"); // a drive path of the real system
#endif
    EXPECT_TRUE(loadDefinitions());
    EXPECT_EQ(definitions, json::parse(R"({"ss": "sz", "a'": "\u00E1"})"));
    EXPECT_TRUE(userDefinitionsChecked());
}

TEST_F(DefinitionsLoader, ReadsFilesInThePlatformsTextMode)
{
    // In Windows text mode CR LF reads as LF and Ctrl+Z ends the file; elsewhere
    // text mode reads every byte, and the text after the value is an error.
    writeDefaultFile("{\"a\": \"1\"}\r\n\x1A junk");
    EXPECT_TRUE(loadDefinitions());
#ifdef _WIN32
    EXPECT_EQ(definitions, (json{{"a", "1"}}));
#else
    EXPECT_TRUE(definitions.is_discarded());
#endif
}

TEST_F(DefinitionsLoader, MergesDeeplyNestedValuesWithoutRecursion)
{
    const std::size_t depth = 200000;
    const std::string nested = std::string(depth, '[') + std::string(depth, ']');
    writeDefaultFile("{\"deep\": " + nested + ", \"ss\": \"\\u00DF\"}");
    useUserFile(writeUserFile("{\"deep\": " + nested + ", \"implicit combining rules\": {\"'\": " + nested + "}}"));
    EXPECT_TRUE(loadDefinitions());
    EXPECT_TRUE(definitions.at("deep").is_array());
    EXPECT_EQ(definitions.at("ss"), "\xC3\x9F");
    EXPECT_TRUE(implicitCombiningRules.empty());
    EXPECT_TRUE(userDefinitionsEnabled.get());
}

TEST_F(DefinitionsLoader, ReadsALargeFile)
{
    // Some tens of megabytes: many definitions and one long result.
    std::string text = "{";
    for (int i = 0; i < 100000; ++i) {
        text += "\"k" + std::to_string(i) + "\": \"v\",\n";
    }
    text += "\"long\": \"" + std::string(24 * 1024 * 1024, 'x') + "\"}";
    writeDefaultFile(text);
    EXPECT_TRUE(loadDefinitions());
    EXPECT_EQ(definitions.size(), 100001u);
    EXPECT_EQ(definitions.at("long").get_ref<const std::string&>().size(), 24u * 1024 * 1024);
}

} // namespace
