// Building the implicit combining rules table from a rules object: each rule's
// forms, and the all-or-nothing rule over the whole set.
#include "definitions/combining_rules_builder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using nlohmann::json;

struct RuleCase {
    const char* name;
    const char* rule; // the rule's value, as JSON text
    bool valid;
    CombiningRule fields;
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class OneRule : public testing::TestWithParam<RuleCase> {};

bool operator==(const CombiningRule& a, const CombiningRule& b)
{
    return a.plain == b.plain && a.repeated == b.repeated && a.afterUp == b.afterUp && a.afterDown == b.afterDown;
}

TEST_P(OneRule, IsStoredOrEmptiesTheTable)
{
    const RuleCase& c = GetParam();
    CombiningRuleTable table;
    buildCombiningRules(json{{"'", json::parse(c.rule)}}, table);
    if (!c.valid) {
        EXPECT_TRUE(table.empty());
        return;
    }
    ASSERT_EQ(table.size(), 1u);
    const CombiningRule& got = table.at(u"'");
    EXPECT_TRUE(got == c.fields) << std::hex << got.plain << " " << got.repeated << " " << got.afterUp << " "
                                 << got.afterDown;
}

INSTANTIATE_TEST_SUITE_P(Rules, OneRule, testing::Values(
    RuleCase{"FullRule", R"(["\u0301", "\u030B", true, "\u0317"])", true, {0x301, 0x30B, 1, 0x317}},
    RuleCase{"OneCharacterThenThreeFalse", R"(["\u0302", false, false, false])", true, {0x302, 0, 0, 0}},
    RuleCase{"TrueInTheSecondPlaceIsOne", R"(["\u0302", true, false, true])", true, {0x302, 1, 0, 1}},
    RuleCase{"PrecomposedCharacterIsOne", "[\"\xC3\xA9\", false, false, false]", true, {0xE9, 0, 0, 0}},
    RuleCase{"CharacterOutsideTheBmp", R"(["\ud835\udc65", "\ud835\udc65", false, false])", true, {0x1D465, 0x1D465, 0, 0}},
    RuleCase{"NullCharacterIsZero", R"(["\u0000", "\u0000", "\u0000", "\u0001"])", true, {0, 0, 0, 1}},
    RuleCase{"FirstFalse", R"([false, false, false, false])", false, {}},
    RuleCase{"FirstTrue", R"([true, false, false, false])", false, {}},
    RuleCase{"FirstEmpty", R"(["", false, false, false])", false, {}},
    RuleCase{"FirstTwoCharacters", R"(["ab", false, false, false])", false, {}},
    RuleCase{"FirstBaseAndMark", R"(["e\u0301", false, false, false])", false, {}},
    RuleCase{"LaterTwoCharacters", R"(["\u0301", false, false, "ab"])", false, {}},
    RuleCase{"LaterEmpty", R"(["\u0301", "", false, false])", false, {}},
    RuleCase{"LaterNumber", R"(["\u0301", false, 769, false])", false, {}},
    RuleCase{"LaterNull", R"(["\u0301", null, false, false])", false, {}},
    RuleCase{"LaterArray", R"(["\u0301", false, false, ["x"]])", false, {}},
    RuleCase{"LaterObject", R"(["\u0301", false, {}, false])", false, {}},
    RuleCase{"FirstNumber", R"([769, false, false, false])", false, {}},
    RuleCase{"ThreeElements", R"(["\u0301", false, false])", false, {}},
    RuleCase{"FiveElements", R"(["\u0301", false, false, false, false])", false, {}},
    RuleCase{"NotAnArray", R"("\u0301")", false, {}},
    RuleCase{"ObjectOfFour", R"({"a": "\u0301", "b": false, "c": false, "d": false})", false, {}}));

TEST(CombiningRules, AnEmptyRulesObjectGivesAnEmptyTable)
{
    CombiningRuleTable table;
    buildCombiningRules(json::object(), table);
    EXPECT_TRUE(table.empty());
    EXPECT_TRUE(findRuleProblems(json::object()).empty());
}

TEST(CombiningRules, KeepsEveryRuleWhenAllAreValid)
{
    CombiningRuleTable table;
    const json rules = json::parse(R"({
        "'": ["\u0301", "\u030B", true, "\u0317"],
        "\ud83d\ude00": ["\u0303", false, true, true],
        "": ["\u0300", false, false, false],
        "abc": ["\u0300", false, false, false]
    })");
    buildCombiningRules(rules, table);
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table.at(u"\xD83D\xDE00").plain, 0x303u);
    EXPECT_EQ(table.count(u""), 1u);    // stored, although never looked up
    EXPECT_EQ(table.count(u"abc"), 1u); // likewise
}

TEST(CombiningRules, OneMalformedRuleTakesAllOutAlsoTheOnesBeforeIt)
{
    CombiningRuleTable table;
    buildCombiningRules(json::parse(R"({"a": ["\u0301", false, false, false], "b": [false, false, false, false]})"), table);
    EXPECT_TRUE(table.empty());
}

TEST(CombiningRules, AFailureAlsoEmptiesWhatTheTableHeldBefore)
{
    CombiningRuleTable table{{u"x", {0x300, 0, 0, 0}}};
    buildCombiningRules(json::parse(R"({"a": []})"), table);
    EXPECT_TRUE(table.empty());
}

TEST(CombiningRules, ListsEveryProblemInKeyOrder)
{
    const json rules = json::parse(R"({
        "z": ["\u0301", false, false],
        "a": ["\u0301", false, false, false],
        "m": ["mm", false, false, false],
        "c": ["\u0301", false, false, 3]
    })");
    const std::vector<RuleProblem> problems = findRuleProblems(rules);
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0].name, "c");
    EXPECT_EQ(problems[0].fault, RuleFault::elementNotAccepted);
    EXPECT_EQ(problems[0].element, 4);
    EXPECT_EQ(problems[1].name, "m");
    EXPECT_EQ(problems[1].fault, RuleFault::firstNotOneCharacter);
    EXPECT_EQ(problems[2].name, "z");
    EXPECT_EQ(problems[2].fault, RuleFault::notFourElements);
    EXPECT_EQ(describeRuleProblem(problems[0]),
              "rule \"c\": element 4 is not a string of exactly one character, false or true");
}

TEST(CombiningRules, ReadsADeeplyNestedRuleInPlace)
{
    // A copy of this value would recurse once per level.
    const std::size_t depth = 200000;
    const json rules = json::parse("{\"'\": [\"\\u0301\", false, false, " + std::string(depth, '[') +
                                   std::string(depth, ']') + "]}");
    CombiningRuleTable table;
    buildCombiningRules(rules, table);
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(findRuleProblems(rules).size(), 1u);
}

TEST(RuleCodePoint, AcceptsOneCharacterAndTheTwoBooleans)
{
    using Result = std::pair<bool, std::uint32_t>;
    EXPECT_EQ(toRuleCodePoint(json("\xCC\x81")), (Result{true, 0x301}));
    EXPECT_EQ(toRuleCodePoint(json(false)), (Result{true, 0}));
    EXPECT_EQ(toRuleCodePoint(json(true)), (Result{true, 1}));
    EXPECT_FALSE(toRuleCodePoint(json("ab")).first);
    EXPECT_FALSE(toRuleCodePoint(json("")).first);
    EXPECT_FALSE(toRuleCodePoint(json(nullptr)).first);
    EXPECT_FALSE(toRuleCodePoint(json(1)).first);
    EXPECT_FALSE(toRuleCodePoint(json(1.0)).first);
    EXPECT_FALSE(toRuleCodePoint(json::array({"a"})).first);
    EXPECT_FALSE(toRuleCodePoint(json::object()).first);
}

} // namespace
