// The pieces a program without a host uses: merging a user file by path, with
// its outcome, and finding the rules object of a document.
#include "definitions/definitions_file.h"
#include "definitions/definitions_merge.h"
#include "support/test_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using nlohmann::json;

struct OutcomeCase {
    const char* name;
    const char* text; // null: no file; "<folder>": a folder at the path
    UserDefinitionsOutcome outcome;
};

void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }

class UserFileOutcome : public testing::TestWithParam<OutcomeCase> {};

TEST_P(UserFileOutcome, NamesWhyAFileWasNotMergedAndLeavesTheTargetThen)
{
    const OutcomeCase& c = GetParam();
    TestFolder folder;
    if (c.text != nullptr && std::string(c.text) == "<folder>") {
        folder.makeFolder(u"user.jsonc");
    } else if (c.text != nullptr) {
        folder.write(u"user.jsonc", c.text);
    }
    json target = {{"ss", "\xC3\x9F"}};
    EXPECT_EQ(mergeUserDefinitionsFile(target, folder.hostPath(u"user.jsonc")), c.outcome);
    if (c.outcome == UserDefinitionsOutcome::merged) {
        EXPECT_EQ(target, (json{{"ss", "sz"}}));
    } else {
        EXPECT_EQ(target, (json{{"ss", "\xC3\x9F"}}));
    }
}

INSTANTIATE_TEST_SUITE_P(Files, UserFileOutcome, testing::Values(
    OutcomeCase{"Merged", R"({"ss": "sz"})", UserDefinitionsOutcome::merged},
    OutcomeCase{"Missing", nullptr, UserDefinitionsOutcome::cannotOpen},
    OutcomeCase{"Folder", "<folder>", UserDefinitionsOutcome::cannotOpen},
    OutcomeCase{"Invalid", R"({"ss": "sz",})", UserDefinitionsOutcome::invalid},
    OutcomeCase{"Empty", "", UserDefinitionsOutcome::invalid},
    OutcomeCase{"Null", "null", UserDefinitionsOutcome::notAnObject},
    OutcomeCase{"Array", R"([{"ss": "sz"}])", UserDefinitionsOutcome::notAnObject},
    OutcomeCase{"Number", "1", UserDefinitionsOutcome::notAnObject}));

TEST(UserDefinitionsMerge, AnEmptyPathCannotBeOpened)
{
    json target = json::object();
    EXPECT_EQ(mergeUserDefinitionsFile(target, u""), UserDefinitionsOutcome::cannotOpen);
}

TEST(UserDefinitionsMerge, ReplacesWholeMembersAndKeepsTheOthers)
{
    json target = json::parse(R"({"a": {"x": 1}, "b": "keep", "implicit combining rules": {"'": [], "^": []}})");
    EXPECT_TRUE(mergeUserDefinitions(target, json::parse(R"({"a": {"y": 2}, "c": null, "implicit combining rules": {"~": []}})")));
    EXPECT_EQ(target, json::parse(R"({"a": {"y": 2}, "b": "keep", "c": null, "implicit combining rules": {"~": []}})"));
}

TEST(UserDefinitionsMerge, ATargetThatIsNoObjectGivesWayToTheUserObject)
{
    for (json target : {json(nullptr), json(json::value_t::discarded), json::array({"a"}), json(5), json("text")}) {
        EXPECT_TRUE(mergeUserDefinitions(target, json{{"b", "2"}}));
        EXPECT_EQ(target, (json{{"b", "2"}}));
    }
}

TEST(UserDefinitionsMerge, AUserDocumentThatIsNoObjectChangesNothing)
{
    for (json user : {json(nullptr), json(json::value_t::discarded), json::array({json{{"b", "2"}}}), json(5)}) {
        json target = json(nullptr);
        EXPECT_FALSE(mergeUserDefinitions(target, std::move(user)));
        EXPECT_TRUE(target.is_null());
    }
}

TEST(RulesObject, IsFoundOnlyAsAnObjectMemberOfAnObject)
{
    const json withRules = json::parse(R"({"implicit combining rules": {"'": []}})");
    ASSERT_NE(rulesObjectOf(withRules), nullptr);
    EXPECT_EQ(rulesObjectOf(withRules), &withRules.at("implicit combining rules"));
    EXPECT_EQ(rulesObjectOf(json::parse(R"({"implicit combining rules": "x"})")), nullptr);
    EXPECT_EQ(rulesObjectOf(json::parse(R"({"implicit combining rules": [{}]})")), nullptr);
    EXPECT_EQ(rulesObjectOf(json::parse(R"({"implicit combining rule": {}})")), nullptr);
    EXPECT_EQ(rulesObjectOf(json::parse(R"([{"implicit combining rules": {}}])")), nullptr);
    EXPECT_EQ(rulesObjectOf(json(json::value_t::discarded)), nullptr);
    EXPECT_EQ(rulesObjectOf(json(nullptr)), nullptr);
}

TEST(DefaultDefinitionsFile, LiesInThePluginsFolderUnderTheHome)
{
    EXPECT_EQ(defaultDefinitionsPath(u"C:\\npp\\plugins"), u"C:\\npp\\plugins\\Glyphon\\glyphon-default.jsonc");
}

} // namespace
