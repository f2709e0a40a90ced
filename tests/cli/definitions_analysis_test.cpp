// What a definitions document offers as the walk sees it.
#include "definitions_analysis.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

std::vector<std::pair<std::string, std::string>> unreachable(const json& document)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& u : unreachableDefinitions(document)) pairs.emplace_back(u.name, u.blockedBy);
    return pairs;
}

TEST(UnreachableDefinitions, AreNamesThatExtendACompleteName)
{
    const json document = {{"ss", "\xC3\x9F"}, {"ssx", "x"}, {"ssxy", "y"}, {"st", "t"}, {"s", 0}, {"a'", "\xC3\xA1"}};
    EXPECT_EQ(unreachable(document), (std::vector<std::pair<std::string, std::string>>{{"ssx", "ss"}, {"ssxy", "ss"}}));
}

TEST(UnreachableDefinitions, IgnoreMembersThatDefineNothingAndTheEmptyName)
{
    // A null, a number or the empty name never completes, so it blocks nothing.
    const json document = {{"", "never"}, {"a", nullptr}, {"ab", "reachable"}, {"b", 1}, {"bc", "reachable"},
                           {"implicit combining rules", json::object()}};
    EXPECT_TRUE(unreachable(document).empty());
}

TEST(UnreachableDefinitions, BlockedNamesFollowTheirBlockerEvenWithSiblingsBetween)
{
    const json document = {{"a", "1"}, {"a!", "2"}, {"ab", "3"}, {"b", "4"}, {"b\xC3\xA9", "5"}};
    EXPECT_EQ(unreachable(document),
              (std::vector<std::pair<std::string, std::string>>{{"a!", "a"}, {"ab", "a"}, {"b\xC3\xA9", "b"}}));
}

TEST(UnreachableDefinitions, APrefixEndingInsideAKeyNameBlocksNothing)
{
    // The Up key gives the token "[Up]" at once, so "[" and "[U" never
    // complete on the way to "[Up]2"; typed as "[" and "x", "[x" is blocked.
    const json document = {{"[", "1"}, {"[U", "2"}, {"[Up]2", "3"}, {"[Up]22", "5"}, {"[x", "6"},
                           {"a[Caps Lock]", "7"}, {"a[", "8"}, {"a[]", "9"}};
    EXPECT_EQ(unreachable(document), (std::vector<std::pair<std::string, std::string>>{
                                         {"[U", "["}, {"[Up]22", "[Up]2"}, {"[x", "["}, {"a[]", "a["}}));
}

TEST(UnreachableDefinitions, NothingInADocumentThatIsNoObject)
{
    EXPECT_TRUE(unreachable(json::array({"a", "ab"})).empty());
    EXPECT_TRUE(unreachable(json(json::value_t::discarded)).empty());
}

TEST(DefinitionCount, CountsStringMembers)
{
    EXPECT_EQ(definitionCount(json{{"", ""}, {"a", "b"}, {"c", nullptr}, {"implicit combining rules", json::object()}}), 2u);
    EXPECT_EQ(definitionCount(json(nullptr)), 0u);
}

} // namespace
