// Which keys type a text, with the shipped file in force: each way offered
// is one the engine itself types, shortest first.
#include "engine/character_lookup.h"

#include "definitions/definitions_merge.h"
#include "engine/character_extent.h"
#include "engine/implicit_combiner.h"
#include "engine/key_intake.h"
#include "engine/sequence_matching.h"
#include "support/shipped_definitions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using shipped::DefaultsInForce;

const char* kindName(WayKind kind)
{
    switch (kind) {
    case WayKind::definition:
        return "definition";
    case WayKind::marksFirst:
        return "marks first";
    case WayKind::letterFirst:
        return "letter first";
    case WayKind::characterReference:
        return "reference";
    case WayKind::codePoint:
        return "code point";
    }
    return "?";
}

// "kind: tokens" for each way, in order.
std::vector<std::string> shown(const std::vector<WayToType>& ways)
{
    std::vector<std::string> lines;
    for (const WayToType& way : ways) lines.push_back(std::string(kindName(way.kind)) + ": " + shipped::joined(way.tokens));
    return lines;
}

using Lines = std::vector<std::string>;

struct LookupRow {
    const char* label;
    std::u16string text;
    Lines ways;
};

class CharacterLookup : public DefaultsInForce {};

TEST_F(CharacterLookup, OffersEveryWayShortestFirst)
{
    const LookupRow rows[] = {
        {"e acute", u"\u00E9",
         {"marks first: ' e", "letter first: e ' Enter", "code point: e 9 Enter", "reference: & # x E 9 ;"}},
        {"capital E acute", u"\u00C9",
         {"marks first: ' E", "letter first: E ' Enter", "code point: c 9 Enter", "reference: & # x C 9 ;"}},
        {"u with diaeresis and macron", u"\u01D6",
         {"marks first: \" - u", "letter first: u \" - Enter", "code point: 1 d 6 Enter",
          "reference: & # x 1 D 6 ;"}},
        {"sharp s from a definition", u"\u00DF",
         {"definition: s s", "code point: d f Enter", "reference: & # x D F ;"}},
        {"a tab", u"\t", {"code point: 0 9 Enter", "reference: & # x 9 ;"}},
        {"a lone acute", u"\u0301", {"letter first: ' Enter", "code point: 3 0 1 Enter", "reference: & # x 3 0 1 ;"}},
        {"a private-use character", u"\uE000", {"code point: e 0 0 0 Enter", "reference: & # x E 0 0 0 ;"}},
        {"an unassigned code point", u"\u0378", {"code point: 3 7 8 Enter", "reference: & # x 3 7 8 ;"}},
    };
    for (const LookupRow& row : rows) {
        EXPECT_EQ(shown(waysToType(row.text)), row.ways) << row.label;
    }
}

TEST_F(CharacterLookup, FindsEmojiByTheirDefinitionsAndCodePoints)
{
    const Lines grinning = shown(waysToType(u"\U0001F600"));
    ASSERT_FALSE(grinning.empty());
    EXPECT_NE(std::find(grinning.begin(), grinning.end(), "code point: 1 f 6 0 0"), grinning.end());
    EXPECT_NE(std::find(grinning.begin(), grinning.end(), "reference: & # x 1 F 6 0 0 ;"), grinning.end());
    // Its shortcode is longer than its five digits, which end the entry themselves.
    EXPECT_EQ(grinning.front(), "code point: 1 f 6 0 0");
    EXPECT_NE(std::find(grinning.begin(), grinning.end(), "definition: : : g r i n n i n g :"), grinning.end());

    // Four code points, one character: only a definition types it.
    const Lines rainbow = shown(waysToType(u"\U0001F3F3\uFE0F\u200D\U0001F308"));
    ASSERT_FALSE(rainbow.empty());
    for (const std::string& way : rainbow) EXPECT_EQ(way.rfind("definition: ", 0), 0u) << way;
}

TEST_F(CharacterLookup, CountsTheUserFileAndNotTheDefaultsItHides)
{
    ASSERT_TRUE(mergeUserDefinitions(definitions, nlohmann::json::parse(R"({"ss": null, "zz": "ß", "sz": "ß"})")));
    EXPECT_EQ(shown(waysToType(u"\u00DF")),
              (Lines{"definition: s z", "definition: z z", "code point: d f Enter", "reference: & # x D F ;"}));
}

TEST_F(CharacterLookup, ATextOfSeveralCharactersIsAnsweredCharacterByCharacter)
{
    const LookupAnswer answer = lookUpText(u"\u00DFe\u0301");
    EXPECT_TRUE(answer.ways.empty());
    ASSERT_EQ(answer.characters.size(), 2u);
    EXPECT_EQ(answer.characters[0].text, u"\u00DF");
    EXPECT_EQ(shown(answer.characters[0].ways).front(), "definition: s s");
    // Not in its composed form, so the combiner (which composes) does not type it.
    EXPECT_EQ(answer.characters[1].text, u"e\u0301");
    EXPECT_TRUE(answer.characters[1].ways.empty());
    EXPECT_EQ(answer.codePoints, (std::vector<char32_t>{0xDF, 0x65, 0x301}));
}

TEST_F(CharacterLookup, MarksControlCharactersTheEditorRefuses)
{
    EXPECT_TRUE(lookUpText(u"\u0001").holdsUntypedControl);
    EXPECT_TRUE(lookUpText(u"a\u007F").holdsUntypedControl);
    for (const std::u16string text : {u"\t", u"\r", u"\n", u"a"}) EXPECT_FALSE(lookUpText(text).holdsUntypedControl);
}

TEST_F(CharacterLookup, LeavesARunningSequenceAsItWas)
{
    pressGlyphonKey();
    processToken(u"e");
    processToken(u"'");
    const std::string typedBefore = typedSequence;
    const std::u16string combinedBefore = combinedText();
    (void)lookUpText(u"\u00DFx");
    EXPECT_TRUE(sequenceActive);
    EXPECT_EQ(typedSequence, typedBefore);
    EXPECT_EQ(combinedText(), combinedBefore);
    EXPECT_TRUE(recordedText().empty());
    // And it goes on as it would have: Enter types é.
    processToken(u"\r");
    EXPECT_FALSE(sequenceActive);
    EXPECT_EQ(recordedText(), u"\u00E9");
}

TEST_F(CharacterLookup, LeavesTheKeysATakeBackReplays)
{
    pressGlyphonKey();
    processToken(u"a");
    processToken(u"'");
    (void)lookUpText(u"\u00DF");
    // The mark taken back, the sequence holds its letter alone: " makes ä.
    takeBackToken();
    processToken(u"\"");
    processToken(u"\r");
    EXPECT_FALSE(sequenceActive);
    EXPECT_EQ(recordedText(), u"\u00E4");
}

TEST_F(CharacterLookup, TypesNothingWhileTrying)
{
    (void)lookUpText(u"\u00E9");
    (void)lookUpText(u"\U0001F600");
    EXPECT_TRUE(recordedText().empty());
    EXPECT_FALSE(sequenceActive);
}

// Every value of the shipped file is found whole after the caret: its
// characters as the user sees them, each as long as its definition's text
// (a value of one character is one answer).
TEST_F(CharacterLookup, EveryShippedValueIsOneCharacterAfterTheCaret)
{
    std::size_t values = 0;
    for (const auto& [name, value] : definitions.items()) {
        if (!value.is_string()) continue;
        ++values;
        const std::u16string text = utf8ToUtf16(value.get_ref<const std::string&>());
        EXPECT_EQ(firstCharacterLength(text), text.size()) << name << " -> " << value.get<std::string>();
    }
    EXPECT_GT(values, 1000u);
}

} // namespace
