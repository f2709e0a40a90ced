// The pieces of the user guide's generated table: the sections read from a
// definitions file's comments, the character names, and the HTML.
#include "definition_sections.h"
#include "help_page.h"
#include "unicode_characters.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

const char* const sectionedFile = R"(// A header before the object: "hh": not a member.
// ======================================================================
// Not a section: outside the object
// ======================================================================
{
    "first": "1",
    // ======================================================================
    // Letters
    // Explanations that mention "ss": "x" do not count.
    // ======================================================================
    "ss": "ß", "g\"'i": "ΐ", "//": "a key with a slash pair",
    "value": "// ======================================================================",
    /* ======================================================================
       Not a section either: a block comment
       ====================================================================== */
    "later": "still Letters",
    // ======================================================================
    // Arrows
    // ======================================================================
    "ss": "moved here",
    "implicit combining rules": {
        "'": ["\u0301", false, true, true]
    }
}
)";

TEST(MemberSections, EachMemberTakesTheTitleOfTheBlockAboveIt)
{
    const std::map<std::string, std::string> expected = {
        {"first", ""},
        {"g\"'i", "Letters"},
        {"//", "Letters"},
        {"value", "Letters"},
        {"later", "Letters"},
        {"ss", "Arrows"}, // the later member is the one in force
        {"implicit combining rules", "Arrows"},
    };
    EXPECT_EQ(memberSections(sectionedFile).ofMember, expected);
    EXPECT_EQ(memberSections(sectionedFile).inOrder, (std::vector<std::string>{"", "Letters", "Arrows"}));
}

TEST(MemberSections, TextThatEndsEarlyGivesWhatWasRead)
{
    const std::map<std::string, std::string> expected = {{"a", ""}};
    EXPECT_EQ(memberSections("{ \"a\": \"1\", \"b").ofMember, expected);
}

const char* const unicodeData =
    "000D;<control>;Cc;0;B;;;;;N;CARRIAGE RETURN (CR);;;;\n"
    "00E9;LATIN SMALL LETTER E WITH ACUTE;Ll;0;L;0065 0301;;;;N;LATIN SMALL LETTER E ACUTE;;00C9;;00C9\r\n"
    "4E00;<CJK Ideograph, First>;Lo;0;L;;;;;N;;;;;\n"
    "9FFF;<CJK Ideograph, Last>;Lo;0;L;;;;;N;;;;;\n"
    "AC00;<Hangul Syllable, First>;Lo;0;L;;;;;N;;;;;\n"
    "D7A3;<Hangul Syllable, Last>;Lo;0;L;;;;;N;;;;;\n"
    "not a line\n"
    "1F600;GRINNING FACE;So;0;ON;;;;;N;;;;;\n";

TEST(UnicodeCharacters, NamesAsTheDatabaseGivesThem)
{
    std::istringstream stream(unicodeData);
    const UnicodeCharacters names(stream);
    const std::pair<char32_t, const char*> rows[] = {
        {0x00E9, "LATIN SMALL LETTER E WITH ACUTE"}, // a line ending in CR LF
        {0x000D, "CARRIAGE RETURN (CR)"},            // a control character: its Unicode 1.0 name
        {0x1F600, "GRINNING FACE"},
        {0x4E00, "CJK UNIFIED IDEOGRAPH-4E00"},      // a range: the name from the code point
        {0x6C34, "CJK UNIFIED IDEOGRAPH-6C34"},
        {0xAC01, ""},                                // a range without derived names
        {0x0378, ""},                                // unassigned
    };
    for (const auto& [codePoint, name] : rows) EXPECT_EQ(names.name(codePoint), name) << std::hex << static_cast<unsigned>(codePoint);
}

TEST(HelpPage, EscapesEverythingThatHtmlReads)
{
    EXPECT_EQ(htmlEscaped("<a href=\"x\">&amp;</a> é"), "&lt;a href=&quot;x&quot;&gt;&amp;amp;&lt;/a&gt; é");
}

TEST(UnicodeCharacters, CategoriesAndCanonicalDecompositions)
{
    std::istringstream stream(std::string(unicodeData) +
                              "00A0;NO-BREAK SPACE;Zs;0;CS;<noBreak> 0020;;;;N;NON-BREAKING SPACE;;;;\n"
                              "00FC;LATIN SMALL LETTER U WITH DIAERESIS;Ll;0;L;0075 0308;;;;N;;;00DC;;00DC\n"
                              "01DC;LATIN SMALL LETTER U WITH DIAERESIS AND GRAVE;Ll;0;L;00FC 0300;;;;N;;;01DB;;01DB\n"
                              "200B;ZERO WIDTH SPACE;Cf;0;BN;;;;;N;;;;;\n");
    const UnicodeCharacters characters(stream);
    EXPECT_EQ(characters.canonicalDecomposition(0x01DC), U"u\u0308\u0300"); // applied again to its parts
    EXPECT_EQ(characters.canonicalDecomposition(0x00E9), U"e\u0301");
    EXPECT_EQ(characters.canonicalDecomposition(0x00A0), U"") << "a compatibility decomposition is none";
    EXPECT_EQ(characters.canonicalDecomposition(0x0065), U"");
    EXPECT_EQ(characters.decomposableCharacters(), (std::vector<char32_t>{0x00E9, 0x00FC, 0x01DC}));
    EXPECT_EQ(characters.category(0x4E01), "Lo") << "a range's category";
    for (const char32_t nothing : {0x000D, 0x00A0, 0x200B}) EXPECT_TRUE(characters.showsNothing(nothing)) << std::hex << static_cast<unsigned>(nothing);
    for (const char32_t something : {0x00E9, 0x1F600, 0x0378}) EXPECT_FALSE(characters.showsNothing(something)) << std::hex << static_cast<unsigned>(something);
}

TEST(HelpPage, HexadecimalNamesAreTheNamesOfHexadecimalDigitsAlone)
{
    DefinitionsListing listing;
    for (const char* name : {"12", "1/2", "AE", "ae", "ag", "e9x", "f", ""}) listing.definitions.push_back({name, "", "", U""});
    EXPECT_EQ(hexadecimalNames(listing), (std::vector<std::string>{"12", "AE", "ae", "f"}));
}

using Field = ListedRuleField;

const DefinitionsListing listing = {
    {
        {"(19)", "( 1 9 )", "⒆", U"\u2486"},
        {"->", "- >", "<é>", U"<\u00e9>"},
        {"(2)", "( 2 )", "⑵", U"\u2475"},
        {"  ", "\\s \\s", "\r", U"\r"},
        {"ae", "a e", "æ", U"\u00e6"},
        {"x", "x", "\xF0\x9F\x98\x80", U"\U0001F600"},
    },
    {{"'", {Field::Kind::character, 0xE9}, {}, {Field::Kind::asPlain}, {Field::Kind::character, 0x0D}}},
};

TEST(HelpPage, DefinitionsStandInTheirSectionsInTheFilesOrderEachSortedAsAPersonReads)
{
    std::istringstream stream(unicodeData);
    const UnicodeCharacters characters(stream);
    DefinitionSections sections;
    sections.ofMember = {{"->", "Arrows & more"}, {"(2)", "Circled"}, {"(19)", "Circled"}, {"  ", "Arrows & more"},
                         {"ae", "Circled"}, {"implicit combining rules", "Rules"}};
    sections.inOrder = {"Circled", "Arrows & more", "Rules"};
    const std::string html = definitionsTables(listing, sections, {}, characters);
    const std::string expected =
        "<tbody data-section=\"Circled\">\n<tr class=\"section-title\"><th colspan=\"4\">Circled</th></tr>\n"
        "<tr><td class=\"sequence\">( 2 )</td><td class=\"result\"><span class=\"glyph\">⑵</span></td>"
        "<td class=\"code-points\">U+2475</td><td class=\"names\">(no name)</td></tr>\n"
        "<tr><td class=\"sequence\">( 1 9 )</td>"
        "<td class=\"result\"><span class=\"glyph\">⒆</span></td><td class=\"code-points\">U+2486</td>"
        "<td class=\"names\">(no name)</td></tr>\n"
        "<tr><td class=\"sequence\">a e</td><td class=\"result\"><span class=\"glyph\">æ</span></td>"
        "<td class=\"code-points\">U+00E6</td><td class=\"names\">(no name)</td></tr>\n"
        "</tbody>\n"
        "<tbody data-section=\"Arrows &amp; more\">\n"
        "<tr class=\"section-title\"><th colspan=\"4\">Arrows &amp; more</th></tr>\n"
        "<tr><td class=\"sequence\">- &gt;</td><td class=\"result\"><span class=\"glyph\">&lt;é&gt;</span></td>"
        "<td class=\"code-points\">U+003C U+00E9 U+003E</td>"
        "<td class=\"names\">(no name), LATIN SMALL LETTER E WITH ACUTE, (no name)</td></tr>\n"
        // A text that shows nothing: marked, with its name beside it.
        "<tr><td class=\"sequence\">\\s \\s</td><td class=\"result\"><span class=\"glyph blank\">\r</span> "
        "<span class=\"blank-name\">CARRIAGE RETURN (CR)</span></td><td class=\"code-points\">U+000D</td>"
        "<td class=\"names\">CARRIAGE RETURN (CR)</td></tr>\n"
        "</tbody>\n"
        // A member outside every section.
        "<tbody data-section=\"Other definitions\">\n"
        "<tr class=\"section-title\"><th colspan=\"4\">Other definitions</th></tr>\n"
        "<tr><td class=\"sequence\">x</td><td class=\"result\"><span class=\"glyph\">\xF0\x9F\x98\x80</span></td>"
        "<td class=\"code-points\">U+1F600</td><td class=\"names\">GRINNING FACE</td></tr>\n"
        "</tbody>\n</table>\n";
    EXPECT_NE(html.find(expected), std::string::npos) << html;
    EXPECT_EQ(html.find("data-section=\"Rules\""), std::string::npos) << "a section without definitions";
    EXPECT_NE(html.find("<tr><td class=\"character\">'</td><td class=\"mark\">U+00E9 LATIN SMALL LETTER E WITH ACUTE</td>"
                        "<td class=\"repeated\">none</td><td class=\"after-up\">as plain</td>"
                        "<td class=\"after-down\">U+000D CARRIAGE RETURN (CR)</td></tr>"),
              std::string::npos)
        << html;
    EXPECT_NE(html.find("id=\"definitions-filter\""), std::string::npos);
    EXPECT_NE(html.find("data-hexadecimal-names=\"ae\""), std::string::npos) << html;
    EXPECT_EQ(html.find("src="), std::string::npos) << "nothing may come from elsewhere";
}

TEST(HelpPage, CombinerRowsShowBothWaysAndLeaveAnEmptyCellForAWayThatFails)
{
    std::istringstream stream(unicodeData);
    const UnicodeCharacters characters(stream);
    const std::vector<CombinerRow> rows = {{0x00E9, {u"'", u"e"}, {u"e", u"'", u"\r"}}, {0x00E9, {u"'", u"e"}, {}}};
    const std::string html =
        definitionsTables({}, {}, rows, characters);
    EXPECT_NE(html.find("<h3 id=\"combiner-list\">Made by the combiner (2)</h3>"), std::string::npos) << html;
    EXPECT_NE(html.find("<tr><td class=\"result\"><span class=\"glyph\">é</span></td><td class=\"sequence\">' e</td>"
                        "<td class=\"sequence\">e ' Enter</td><td class=\"code-points\">U+00E9</td>"
                        "<td class=\"names\">LATIN SMALL LETTER E WITH ACUTE</td></tr>\n"
                        "<tr><td class=\"result\"><span class=\"glyph\">é</span></td><td class=\"sequence\">' e</td>"
                        "<td class=\"sequence\"></td>"),
              std::string::npos)
        << html;
}

TEST(HelpPage, FillsTheTemplate)
{
    const std::string page = helpPage("<h1>Glyphon @GLYPHON_VERSION@</h1>\n<!-- glyphon:definitions -->\n@GLYPHON_VERSION@",
                                      "<table>@GLYPHON_VERSION@</table>", "1.0.0");
    EXPECT_EQ(page, "<h1>Glyphon 1.0.0</h1>\n<table>@GLYPHON_VERSION@</table>\n1.0.0");
    EXPECT_THROW(helpPage("<h1>no place for the tables</h1>", "<table></table>", "1.0.0"), std::runtime_error);
}

} // namespace
