// What a definitions document offers as the walk sees it.
#include "notation/definitions_analysis.h"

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

TEST(DefinitionCounts, TypeableAndNeverTypedAsCheckAndListCountThem)
{
    struct Case {
        const char* what;
        json document;
        std::size_t typeable, neverTyped;
    };
    const std::vector<Case> cases = {
        {"a name that a shorter one blocks", {{"ab", "1"}, {"abc", "2"}}, 1, 1},
        {"the empty name", {{"", "x"}, {"a", "b"}}, 1, 1},
        {"values that are no strings count as nothing", {{"c", nullptr}, {"d", 1}, {"implicit combining rules", json::object()}}, 0, 0},
        {"a blocker that defines nothing blocks nothing", {{"a", nullptr}, {"ab", "1"}}, 1, 0},
        {"a chain", {{"a", "1"}, {"ab", "2"}, {"abc", "3"}, {"b", "4"}}, 2, 2},
        {"no object", json::array({"a", "ab"}), 0, 0},
        {"nothing loaded", json(nullptr), 0, 0},
    };
    for (const Case& c : cases) {
        const DefinitionCounts counts = countDefinitions(c.document);
        EXPECT_EQ(counts.typeable, c.typeable) << c.what;
        EXPECT_EQ(counts.neverTyped, c.neverTyped) << c.what;
    }
}

TEST(SpacedNotation, NamesWrittenWithSpacesBetweenTheKeys)
{
    struct Case {
        const char* name;
        std::vector<std::string> keys; // none: not the spaced notation
        const char* compact;
    };
    const std::vector<Case> cases = {
        {"s s", {"s", "s"}, "ss"},
        {"e '", {"e", "'"}, "e'"},
        {"[Up] 2", {"[Up]", "2"}, "[Up]2"},
        {"\xC3\xA9 \xF0\x9F\x98\x80 x", {"\xC3\xA9", "\xF0\x9F\x98\x80", "x"}, "\xC3\xA9\xF0\x9F\x98\x80x"},
        {"[ ]", {"[", "]"}, "[]"},
        {"ss", {}, ""},           // no space
        {"a ", {}, ""},           // A, then the Space bar
        {" a", {}, ""},
        {"a  b", {}, ""},         // two spaces in a row
        {"smile face", {}, ""},   // words, not keys
        {"[Up]2 x", {}, ""},      // "[Up]2" is two keys
        {"", {}, ""},
        {"a", {}, ""},
    };
    for (const Case& c : cases) {
        const std::optional<SpacedName> spaced = spacedNotation(c.name);
        if (c.keys.empty()) {
            EXPECT_FALSE(spaced.has_value()) << c.name;
            continue;
        }
        ASSERT_TRUE(spaced.has_value()) << c.name;
        EXPECT_EQ(spaced->keys, c.keys) << c.name;
        EXPECT_EQ(spaced->compact, c.compact) << c.name;
    }
}

} // namespace
