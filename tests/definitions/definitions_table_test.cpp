#include "definitions/definitions_table.h"

#include <gtest/gtest.h>

TEST(DefinitionsTable, IsEmptyBeforeTheFirstLoad)
{
    EXPECT_TRUE(definitions.is_null());
    EXPECT_TRUE(implicitCombiningRules.empty());
}

TEST(DefinitionsTable, MembersAreOrderedByUnsignedBytesWithPrefixesFirst)
{
    nlohmann::json document = nlohmann::json::parse(R"({"b": "", "ab1": "", "\u00e9": "", "ab": "", "a": ""})");
    std::vector<std::string> names;
    for (const auto& member : document.items()) {
        names.push_back(member.key());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a", "ab", "ab1", "b", "\xC3\xA9"}));
}

TEST(DefinitionsTable, RuleKeysAreOrderedByUnsignedUnits)
{
    std::map<std::u16string, CombiningRule> rules{{u"\uFF07", {}}, {u"'", {}}, {u"\xD83D\xDE00", {}}, {u"''", {}}};
    std::vector<std::u16string> keys;
    for (const auto& [key, rule] : rules) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::u16string>{u"'", u"''", u"\xD83D\xDE00", u"\uFF07"}));
}
