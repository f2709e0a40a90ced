// The pieces of the user guide's generated table: the sections read from a
// definitions file's comments, the character names, and the HTML.
#include "definition_sections.h"
#include "help_page.h"
#include "unicode_names.h"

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
    EXPECT_EQ(memberSections(sectionedFile), expected);
}

TEST(MemberSections, TextThatEndsEarlyGivesWhatWasRead)
{
    const std::map<std::string, std::string> expected = {{"a", ""}};
    EXPECT_EQ(memberSections("{ \"a\": \"1\", \"b"), expected);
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

TEST(UnicodeNames, NamesAsTheDatabaseGivesThem)
{
    std::istringstream stream(unicodeData);
    const UnicodeNames names(stream);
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

TEST(HelpPage, RowsHoldTheListingWithNamesAndSections)
{
    std::istringstream stream(unicodeData);
    const UnicodeNames names(stream);
    const nlohmann::json listing = nlohmann::json::parse(R"({
        "definitions": [
            { "sequence": "- >", "name": "->", "result": "<é>", "codePoints": ["U+003C", "U+00E9", "U+003E"] },
            { "sequence": "x", "name": "x", "result": "\uD83D\uDE00", "codePoints": ["U+1F600"] }
        ],
        "rules": [ { "character": "'", "plain": "U+00E9", "repeated": false, "afterUp": true, "afterDown": "U+000D" } ]
    })");
    const std::map<std::string, std::string> sections = {{"->", "Arrows & more"}, {"implicit combining rules", "Rules"}};
    const std::string html = definitionsTables(listing, sections, names);
    EXPECT_NE(html.find("<tr><td class=\"sequence\">- &gt;</td><td class=\"result\">&lt;é&gt;</td>"
                        "<td class=\"code-points\">U+003C U+00E9 U+003E</td>"
                        "<td class=\"names\">(no name), LATIN SMALL LETTER E WITH ACUTE, (no name)</td>"
                        "<td class=\"section\">Arrows &amp; more</td></tr>"),
              std::string::npos)
        << html;
    EXPECT_NE(html.find("<td class=\"section\"></td></tr>"), std::string::npos) << "a member without a section";
    EXPECT_NE(html.find("<tr><td class=\"character\">'</td><td class=\"mark\">U+00E9 LATIN SMALL LETTER E WITH ACUTE</td>"
                        "<td class=\"repeated\">none</td><td class=\"after-up\">as plain</td>"
                        "<td class=\"after-down\">U+000D CARRIAGE RETURN (CR)</td><td class=\"section\">Rules</td></tr>"),
              std::string::npos)
        << html;
    EXPECT_NE(html.find("id=\"definitions-filter\""), std::string::npos);
    EXPECT_EQ(html.find("src="), std::string::npos) << "nothing may come from elsewhere";
}

TEST(HelpPage, FillsTheTemplate)
{
    const std::string page = helpPage("<h1>Glyphon @GLYPHON_VERSION@</h1>\n<!-- glyphon:definitions -->\n@GLYPHON_VERSION@",
                                      "<table>@GLYPHON_VERSION@</table>", "1.0.0");
    EXPECT_EQ(page, "<h1>Glyphon 1.0.0</h1>\n<table>@GLYPHON_VERSION@</table>\n1.0.0");
    EXPECT_THROW(helpPage("<h1>no place for the tables</h1>", "<table></table>", "1.0.0"), std::runtime_error);
}

} // namespace
