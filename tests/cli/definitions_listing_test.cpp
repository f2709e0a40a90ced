// What `glyphon list` prints for a table in force.
#include "notation/definitions_listing.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

const json inForce = {{"[Up]2", "\xC2\xB2"},
                      {"a'", "\xC3\xA1"},
                      {"ss", "\xC3\x9F"},
                      {"ssx", "never"},
                      {"--", 0},
                      {"", "never"},
                      {"e\r", "e\xCC\x81"},
                      {"implicit combining rules", json::object()}};
const std::map<std::u16string, CombiningRule> rules = {{u"'", {0x301, 0x30B, 1, 0x317}}, {u" ", {0x2D8, 0, 0, 1}}};

TEST(DefinitionsListing, TableShowsReachableDefinitionsAndRules)
{
    EXPECT_EQ(listAsTable(listDefinitions(inForce, rules)),
              "Definitions: 4\n"
              "SEQUENCE  RESULT  CODE POINTS\n"
              "[Up] 2    \"\xC2\xB2\"     U+00B2\n"
              "a '       \"\xC3\xA1\"     U+00E1\n"
              "e \\r      \"e\xCC\x81\"    U+0065 U+0301\n"
              "s s       \"\xC3\x9F\"     U+00DF\n"
              "\n"
              "Rules: 2\n"
              "CHARACTER  PLAIN   REPEATED  AFTER [Up]  AFTER [Down]\n"
              "\\s         U+02D8  none      none        as plain\n"
              "'          U+0301  U+030B    as plain    U+0317\n");
}

TEST(DefinitionsListing, JsonHoldsTheSameFacts)
{
    const json listed = json::parse(listAsJson(listDefinitions(inForce, rules)));
    ASSERT_EQ(listed["definitions"].size(), 4u);
    EXPECT_EQ(listed["definitions"][2], (json{{"sequence", "e \\r"}, {"name", "e\r"}, {"result", "e\xCC\x81"},
                                              {"codePoints", {"U+0065", "U+0301"}}}));
    EXPECT_EQ(listed["rules"][1], (json{{"character", "'"}, {"plain", "U+0301"}, {"repeated", "U+030B"},
                                        {"afterUp", true}, {"afterDown", "U+0317"}}));
    EXPECT_EQ(listed["rules"][0]["repeated"], false);
    EXPECT_EQ(listed["rules"][0]["afterUp"], false);
}

TEST(DefinitionsListing, NothingInForce)
{
    EXPECT_EQ(listAsTable(listDefinitions(json(json::value_t::discarded), {})), "Definitions: 0\n\nRules: 0\n");
    EXPECT_EQ(listAsJson(listDefinitions(nullptr, {})), "{\n  \"definitions\": [],\n  \"rules\": []\n}\n");
}

TEST(DefinitionsListing, AstralCodePoints)
{
    EXPECT_EQ(codePointName(0x1D465), "U+1D465");
    EXPECT_EQ(codePointName(0x41), "U+0041");
}

} // namespace
