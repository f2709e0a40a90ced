// The table of characters the combiner makes: which marks the rules add with
// which keys, and which ways of typing a character the engine confirms.
#include "combiner_table.h"
#include "definitions/combining_rules_builder.h"
#include "door/plugin_bridge.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

// The rules of the fixtures below, in an order of the file that is not the
// order of their characters: "/" before "'", ":" before "\"".
const char* const rulesMember = R"(
    "implicit combining rules": {
        "/": ["\u0301", "\u030B", true, "\u0317"],
        "'": ["\u0301", "\u030B", true, "\u0317"],
        ":": ["\u0308", false, true, "\u0324"],
        "\"": ["\u0308", false, true, "\u0324"],
        ",": ["\u0327", "\u0326", "\u0313", "\u0326"],
        ".": ["\u0307", false, true, "\u0323"],
        "<": ["\u030C", false, true, "\u032C"],
        "|": ["\u0338", false, true, "\u0345"]
    })";

std::vector<std::u16string> fileOrder() { return {u"/", u"'", u":", u"\"", u",", u".", u"<", u"|"}; }

TEST(KeysForMarks, PlainFormsFirstThenTwiceThenArrowsEachInTheFilesOrder)
{
    std::string document = "{";
    document += rulesMember;
    document += "}";
    const nlohmann::json rules = nlohmann::json::parse(document).at("implicit combining rules");
    CombiningRuleTable table;
    buildCombiningRules(rules, table);
    ASSERT_EQ(table.size(), 8u);
    const std::map<char32_t, std::vector<Tokens>> keys = keysForMarks(table, fileOrder());
    const std::map<char32_t, std::vector<Tokens>> expected = {
        {0x0301, {{u"/"}, {u"'"}}},
        {0x030B, {{u"/", u"/"}, {u"'", u"'"}}},
        {0x0317, {{u"[Down]", u"/"}, {u"[Down]", u"'"}}},
        {0x0308, {{u":"}, {u"\""}}},
        {0x0324, {{u"[Down]", u":"}, {u"[Down]", u"\""}}},
        {0x0327, {{u","}}},
        {0x0326, {{u",", u","}, {u"[Down]", u","}}}, // twice before [Down], one entry each
        {0x0313, {{u"[Up]", u","}}},
        {0x0307, {{u"."}}},
        {0x0323, {{u"[Down]", u"."}}},
        {0x030C, {{u"<"}}},
        {0x032C, {{u"[Down]", u"<"}}},
        {0x0338, {{u"|"}}},
        {0x0345, {{u"[Down]", u"|"}}},
    };
    EXPECT_EQ(keys, expected);
    // A rule the file order does not name still counts, after the others.
    EXPECT_EQ(keysForMarks(table, {u"'"}).at(0x0301), (std::vector<Tokens>{{u"'"}, {u"/"}}));
}

const char* const unicodeData =
    "0065;LATIN SMALL LETTER E;Ll;0;L;;;;;N;;;;0045;\n"
    "00C5;LATIN CAPITAL LETTER A WITH RING ABOVE;Lu;0;L;0041 030A;;;;N;;;;00E5;\n"
    "00E7;LATIN SMALL LETTER C WITH CEDILLA;Ll;0;L;0063 0327;;;;N;;;00C7;;00C7\n"
    "00E9;LATIN SMALL LETTER E WITH ACUTE;Ll;0;L;0065 0301;;;;N;;;00C9;;00C9\n"
    "00EB;LATIN SMALL LETTER E WITH DIAERESIS;Ll;0;L;0065 0308;;;;N;;;00CB;;00CB\n"
    "00C9;LATIN CAPITAL LETTER E WITH ACUTE;Lu;0;L;0045 0301;;;;N;;;;00E9;\n"
    "0151;LATIN SMALL LETTER O WITH DOUBLE ACUTE;Ll;0;L;006F 030B;;;;N;;;0150;;0150\n"
    "01DA;LATIN SMALL LETTER U WITH DIAERESIS AND CARON;Ll;0;L;00FC 030C;;;;N;;;01D9;;01D9\n"
    "00FC;LATIN SMALL LETTER U WITH DIAERESIS;Ll;0;L;0075 0308;;;;N;;;00DC;;00DC\n"
    "1E09;LATIN SMALL LETTER C WITH CEDILLA AND ACUTE;Ll;0;L;00E7 0301;;;;N;;;1E08;;1E08\n"
    "1E63;LATIN SMALL LETTER S WITH DOT BELOW;Ll;0;L;0073 0323;;;;N;;;1E62;;1E62\n"
    "0219;LATIN SMALL LETTER S WITH COMMA BELOW;Ll;0;L;0073 0326;;;;N;;;0218;;0218\n"
    "00F1;LATIN SMALL LETTER N WITH TILDE;Ll;0;L;006E 0303;;;;N;;;00D1;;00D1\n"
    "0101;LATIN SMALL LETTER A WITH MACRON;Ll;0;L;0061 0304;;;;N;;;0100;;0100\n"
    "212B;ANGSTROM SIGN;Lu;0;L;00C5;;;;N;ANGSTROM UNIT;;;00E5;\n"
    "2260;NOT EQUAL TO;Sm;0;ON;003D 0338;;;;Y;;;;;\n"
    "226E;NOT LESS-THAN;Sm;0;ON;003C 0338;;;;Y;;;;;\n"
    "03AC;GREEK SMALL LETTER ALPHA WITH TONOS;Ll;0;L;03B1 0301;;;;N;;;0386;;0386\n"
    "00B4;ACUTE ACCENT;Sk;0;ON;<compat> 0020 0301;;;;N;SPACING ACUTE;;;;\n";

// Loads a definitions file as the plug-in does, for the engine to type with.
class CombinerRows : public testing::Test {
protected:
    std::vector<CombinerRow> rowsWith(const std::string& definitions)
    {
        // A name of this process's own: ctest runs the cases side by side.
        const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                           ("glyphon-combiner-table-test-" + std::to_string(getpid()) + ".jsonc");
        std::ofstream(file, std::ios::binary) << "{" << definitions << rulesMember << "\n}\n";
        const bool loaded = loadDefinitionsFrom(file.string(), std::nullopt).defaultOpened;
        std::filesystem::remove(file);
        EXPECT_TRUE(loaded);
        std::istringstream stream(unicodeData);
        const UnicodeCharacters characters(stream);
        return combinerRows(characters, keysForMarks(implicitCombiningRules, fileOrder()),
                            [](const Tokens& tokens, const std::u16string& expected) {
                                const TypedTokens typed = typeTokensToTheirEnd(tokens);
                                return typed.endedWithLastToken && typed.text == expected;
                            });
    }
    static std::map<char32_t, std::pair<std::string, std::string>> shown(const std::vector<CombinerRow>& rows)
    {
        std::map<char32_t, std::pair<std::string, std::string>> out;
        for (const CombinerRow& row : rows) out[row.character] = {tokensAsShown(row.marksFirst), tokensAsShown(row.letterFirst)};
        return out;
    }
};

TEST_F(CombinerRows, EveryRowIsWhatTheEngineTypes)
{
    const std::map<char32_t, std::pair<std::string, std::string>> expected = {
        {0x00E9, {"/ e", "e / Enter"}},         // the first rule of the file that adds the mark
        {0x00C9, {"/ E", "E / Enter"}},
        {0x00EB, {": e", "e : Enter"}},
        {0x00E7, {", c", "c , Enter"}},
        {0x0151, {"/ / o", "o / / Enter"}},     // a mark typed twice
        {0x01DA, {": < u", "u : < Enter"}},     // two marks: the decomposition's order
        {0x00FC, {": u", "u : Enter"}},
        {0x1E09, {", / c", "c , / Enter"}},
        {0x1E63, {"[Down] . s", "s [Down] . Enter"}},
        {0x0219, {", , s", "s , , Enter"}},
        {0x2260, {"| =", "= | Enter"}},
    };
    std::map<char32_t, std::pair<std::string, std::string>> rows = shown(rowsWith(""));
    // Left out: a mark no rule adds (ñ, ā), ANGSTROM SIGN (NFC makes U+00C5 of
    // the keys), NOT LESS-THAN (< is a rule character, never a base), a base
    // the US layout does not type (α), a compatibility decomposition (´).
    for (const char32_t absent : {0x00F1, 0x0101, 0x212B, 0x226E, 0x03AC, 0x00B4, 0x00C5}) {
        EXPECT_EQ(rows.count(absent), 0u) << std::hex << static_cast<unsigned>(absent);
    }
    EXPECT_EQ(rows, expected);
}

TEST_F(CombinerRows, ADefinitionInTheWayGivesTheNextArrangementOrNone)
{
    // "/e" and "e/" complete first, and so do "c,", "[Down]." and "s[Down]";
    // every way of typing ë is taken.
    const std::string definitions = R"("/e": "x", "e/": "y", "c,": "ç!", "[Down].": "z", "s[Down]": "w",
        ":e": "1", "\"e": "2", "e:": "3", "e\"": "4", )";
    const std::map<char32_t, std::pair<std::string, std::string>> rows = shown(rowsWith(definitions));
    EXPECT_EQ(rows.at(0x00E9), (std::pair<std::string, std::string>{"' e", "e ' Enter"})); // the next rule character
    EXPECT_EQ(rows.at(0x00E7), (std::pair<std::string, std::string>{", c", ""}));           // letter first: none
    EXPECT_EQ(rows.at(0x1E09), (std::pair<std::string, std::string>{", / c", "c / , Enter"})); // the marks' other order
    EXPECT_EQ(rows.count(0x1E63), 0u) << "neither way types it: no row";
    EXPECT_EQ(rows.count(0x00EB), 0u) << "no way of typing it: no row";
}

TEST(CombinerRowsShown, EnterAndSpaceAsTheTablesWriteThem)
{
    EXPECT_EQ(tokensAsShown({u"e", u"'", u"\r"}), "e ' Enter");
    EXPECT_EQ(tokensAsShown({u" ", u"[Down]", u"\\"}), "\\s [Down] \\\\");
    EXPECT_EQ(tokensAsShown({}), "");
}

} // namespace
