// Where each member of a definitions file is written, for the report's lines.
#include "check/member_lines.h"

#include <gtest/gtest.h>

namespace {

using Written = std::vector<std::pair<std::string, std::size_t>>;

Written pairs(const std::vector<WrittenName>& written)
{
    Written out;
    for (const WrittenName& w : written) out.emplace_back(w.name, w.line);
    return out;
}

const std::string rules = "implicit combining rules";

TEST(MemberLines, EveryTopLevelNameWithItsLineInFileOrder)
{
    const std::string text = "\xEF\xBB\xBF// a comment with \"quotes\" and { braces\n"
                             "{\n"
                             "    \"ss\": \"\xC3\x9F\", /* \"not\": \"a name\"\n"
                             "    still a comment */ \"a\\\"b\": \"x\",\n"
                             "    \"n\": {\"inner\": [1, \"two\", {\"deep\": null}]},\n"
                             "    \"\\u00e9\": true, \"t\": -1.5e3,\n"
                             "    \"ss\": \"sz\"\n"
                             "}\n";
    const MemberLines lines = findMemberLines(text, rules);
    EXPECT_EQ(pairs(lines.members),
              (Written{{"ss", 3}, {"a\"b", 4}, {"n", 5}, {"\xC3\xA9", 6}, {"t", 6}, {"ss", 7}}));
    EXPECT_TRUE(lines.rules.empty());
    EXPECT_EQ(lines.memberLine("ss"), 7u); // the one the reader keeps
    EXPECT_EQ(lines.memberLine("a\"b"), 4u);
    EXPECT_EQ(lines.memberLine("inner"), 0u);
}

TEST(MemberLines, TheRulesOfTheLastRulesObject)
{
    const std::string text = "{\n"
                             "  \"implicit combining rules\": {\n"
                             "    \"'\": [\"\\u0301\", false, true, true],\n"
                             "    \"^\": \"x\"\n"
                             "  },\n"
                             "  \"a\": {\"'\": 1},\n"
                             "  \"implicit combining rules\": {\"~\": [], \"'\": [],\n"
                             "    \"'\": []}\n"
                             "}";
    const MemberLines lines = findMemberLines(text, rules);
    EXPECT_EQ(pairs(lines.rules), (Written{{"~", 7}, {"'", 7}, {"'", 8}}));
    EXPECT_EQ(lines.ruleLine("'"), 8u);
    EXPECT_EQ(lines.ruleLine("^"), 0u);
    EXPECT_EQ(lines.memberLine(rules), 7u);
}

TEST(MemberLines, ARulesMemberThatIsNoObjectHasNoRules)
{
    const MemberLines lines = findMemberLines("{\"implicit combining rules\": \"x\", \"b\": {\"c\": 1}}", rules);
    EXPECT_TRUE(lines.rules.empty());
    EXPECT_EQ(pairs(lines.members), (Written{{"implicit combining rules", 1}, {"b", 1}}));
}

TEST(RepeatedNames, EveryLineOfANameWrittenMoreThanOnce)
{
    const std::vector<WrittenName> written = {{"b", 2}, {"a", 3}, {"b", 5}, {"c", 6}, {"a", 7}, {"b", 9}};
    const std::vector<RepeatedName> repeated = repeatedNames(written);
    ASSERT_EQ(repeated.size(), 2u);
    EXPECT_EQ(repeated[0].name, "b");
    EXPECT_EQ(repeated[0].lines, (std::vector<std::size_t>{2, 5, 9}));
    EXPECT_EQ(repeated[1].name, "a");
    EXPECT_EQ(repeated[1].lines, (std::vector<std::size_t>{3, 7}));
}

} // namespace
