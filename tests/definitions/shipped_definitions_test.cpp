// The definitions files that ship with the plug-in, loaded as the plug-in
// loads them: the default file must be a valid definitions file whose every
// name can be typed and whose rules build; the model file must be a valid
// user file that changes nothing until the user edits it. (What the default
// file's sequences type is tested with the engine, in the recorded tests.)
#include "definitions/definitions_loader.h"
#include "definitions/definitions_reader.h"
#include "settings/settings.h"
#include "settings/text_conversion.h"
#include "support/definitions_fixture.h"
#include "support/shipped_definitions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

const char* const defaultFileName = "glyphon-default.jsonc";
const char* const modelFileName = "userdefinitions-model.jsonc";

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The shipped default file in force, loaded from the plug-in's folder.
class ShippedDefaults : public DefinitionsFixture {
protected:
    void SetUp() override
    {
        writeDefaultFile(shipped::readText(defaultFileName));
        ASSERT_TRUE(loadDefinitions());
    }
};

TEST_F(ShippedDefaults, IsAnObjectWithRulesThatBuild)
{
    ASSERT_TRUE(definitions.is_object()) << "the default file is not a valid definitions file";
    const auto rules = definitions.find(implicitCombiningRulesMember);
    ASSERT_NE(rules, definitions.end());
    ASSERT_TRUE(rules->is_object());
    EXPECT_FALSE(implicitCombiningRules.empty()) << "a malformed rule emptied the rules table";
    EXPECT_EQ(implicitCombiningRules.size(), rules->size());
    for (const auto& [character, rule] : implicitCombiningRules) {
        EXPECT_EQ(character.size(), 1u) << "a rule character the engine never looks up";
        EXPECT_GT(rule.plain, 1u) << toUtf8(character) << " adds no mark of its own";
    }
}

TEST_F(ShippedDefaults, EveryMemberIsADefinitionOrTheRules)
{
    for (const auto& [name, value] : definitions.items()) {
        if (name == implicitCombiningRulesMember) continue;
        EXPECT_TRUE(value.is_string()) << "\"" << name << "\" defines nothing";
        EXPECT_FALSE(name.empty());
        EXPECT_FALSE(value.is_string() && value.get<std::string>().empty()) << "\"" << name << "\" types nothing";
    }
}

TEST_F(ShippedDefaults, NoNameExtendsAnotherCompleteName)
{
    std::string previous;
    bool havePrevious = false;
    for (const auto& [name, value] : definitions.items()) {
        if (!value.is_string()) continue;
        // Names are in byte order, so a complete name sorts right before its extensions.
        EXPECT_FALSE(havePrevious && name.compare(0, previous.size(), previous) == 0)
            << "\"" << name << "\" can never be typed: \"" << previous << "\" completes first";
        previous = name;
        havePrevious = true;
    }
}

// Names that begin with two hexadecimal digits take the place of bare
// hexadecimal entry; the file's comments name each one and promise that a
// leading 0 always reaches the hexadecimal entry instead.
TEST_F(ShippedDefaults, HexadecimalEntryStaysReachable)
{
    const std::set<std::string> documented = {"ae", "AE", "ee", "EE", "ff", "12", "14", "34", "88"};
    for (const auto& [name, value] : definitions.items()) {
        if (!value.is_string() || name.size() < 2) continue;
        if (isHexDigit(name[0]) && isHexDigit(name[1])) {
            EXPECT_TRUE(documented.count(name)) << "\"" << name << "\" hides bare hexadecimal entry";
            EXPECT_NE(name[0], '0') << "\"" << name << "\" hides the leading-0 form of hexadecimal entry";
        }
        EXPECT_NE(name.rfind("&#", 0), 0u) << "\"" << name << "\" hides character references";
    }
    const std::string text = shipped::readText(defaultFileName);
    const std::string header = text.substr(0, text.find("\n{"));
    EXPECT_NE(header.find("ee, EE, ff, 12, 14, 34, 88"), std::string::npos) << "the comments no longer list them";
}

// ---- the model file

using ShippedModel = ShippedDefaults;

TEST_F(ShippedModel, IsAValidUserFileThatChangesNothing)
{
    const nlohmann::json defaults = definitions;
    const auto defaultRules = implicitCombiningRules;
    useUserFile(writeUserFile(shipped::readText(modelFileName)));
    ASSERT_TRUE(loadDefinitions());
    EXPECT_TRUE(userDefinitionsEnabled.get()) << "the model is not a usable user file";
    for (const auto& [name, value] : definitions.items()) {
        if (value.is_string()) {
            EXPECT_TRUE(defaults.contains(name) && defaults[name] == value) << "the model defines \"" << name << "\"";
        }
    }
    for (const auto& [name, value] : defaults.items()) {
        EXPECT_EQ(definitions[name], value) << "the model changes \"" << name << "\"";
    }
    ASSERT_EQ(implicitCombiningRules.size(), defaultRules.size());
    for (const auto& [character, rule] : defaultRules) {
        const auto kept = implicitCombiningRules.find(character);
        ASSERT_NE(kept, implicitCombiningRules.end());
        EXPECT_EQ(kept->second.plain, rule.plain);
    }
}

// The model's rules are a comment the user may uncomment: once uncommented
// they must be exactly the default rules, and the file must stay valid.
TEST_F(ShippedModel, UncommentedRulesAreTheDefaultRules)
{
    const std::string text = shipped::readText(modelFileName);
    const std::string begin = "//  \"implicit combining rules\": {";
    const auto start = text.find(begin);
    ASSERT_NE(start, std::string::npos);
    std::string uncommented = text.substr(0, start);
    std::size_t line = start;
    bool closed = false;
    while (line < text.size() && text.compare(line, 2, "//") == 0) {
        const auto end = text.find('\n', line);
        uncommented += "  " + text.substr(line + 2, end - line - 2) + "\n";
        closed = text.compare(line, 5, "//  }") == 0;
        line = end + 1;
    }
    ASSERT_TRUE(closed) << "the commented rules do not end with their closing brace";
    uncommented += text.substr(line);
    const nlohmann::json edited = parseDefinitions(uncommented);
    ASSERT_TRUE(edited.is_object()) << "uncommenting the rules makes the model invalid";
    EXPECT_EQ(edited[implicitCombiningRulesMember], definitions[implicitCombiningRulesMember]);
}

// The model's bytes become a new editor document as they are: UTF-8 without
// a byte-order mark. The default file is kept the same way.
TEST_F(ShippedModel, BothFilesAreUtf8WithoutByteOrderMark)
{
    for (const char* name : {modelFileName, defaultFileName}) {
        const std::string text = shipped::readText(name);
        ASSERT_FALSE(text.empty()) << name;
        EXPECT_NE(text.rfind("\xEF\xBB\xBF", 0), 0u) << name << " begins with a byte-order mark";
        EXPECT_EQ(utf8ToCodePoints(text).find(U'\uFFFD'), std::u32string::npos) << name << " is not well-formed UTF-8";
    }
}

// What the model teaches: each of these is explained in its comments.
TEST_F(ShippedModel, TeachesTheFormat)
{
    const std::string text = shipped::readText(modelFileName);
    for (const char* topic : {"\"ss\": null", "REPLACES ALL the default rules", "[Up]", "[Down]", "[F5]",
                              "\\r", "dead key", "leading 0", "Glyphon asks", "Space bar",
                              "switches user definitions off"}) {
        EXPECT_NE(text.find(topic), std::string::npos) << topic;
    }
}

} // namespace
