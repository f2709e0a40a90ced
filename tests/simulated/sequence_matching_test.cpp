// One token at a time through the combiner and the definitions: when a
// sequence goes on, and what it types when it ends.
#include "engine/key_intake.h"
#include "engine/sequence_matching.h"
#include "platform/sim/simulated_desktop.h"
#include "support/engine_state.h"
#include "support/simulated_desktop_test.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using nlohmann::json;
using Texts = std::vector<std::u16string>;

class SequenceMatching : public SimulatedDesktopTest {
protected:
    // A fresh sequence, as the Glyphon key starts it.
    static void startSequence()
    {
        sequenceActive = true;
        resetSequence();
    }
    static Texts typed() { return takePostedTexts(); }
};

struct MatchingCase {
    const char* name;
    json document;
    std::vector<std::u16string> tokens;
    Texts typed;          // one entry per injection call
    bool stillRunning;    // after the last token
};

void PrintTo(const MatchingCase& c, std::ostream* os) { *os << c.name; }

class SequenceOutcomes : public SequenceMatching, public testing::WithParamInterface<MatchingCase> {};

TEST_P(SequenceOutcomes, TypeWhatTheDefinitionsAndTheCombinerDecide)
{
    const MatchingCase& c = GetParam();
    definitions = c.document;
    implicitCombiningRules = {{u"'", {0x301, 0x30B, 1, 0x317}}};
    startSequence();
    for (const auto& token : c.tokens) {
        ASSERT_TRUE(sequenceActive) << "a token after the sequence ended";
        processToken(token);
    }
    EXPECT_EQ(typed(), c.typed);
    EXPECT_EQ(sequenceActive, c.stillRunning);
    if (!sequenceActive) {
        EXPECT_TRUE(typedSequence.empty());
    }
}

const json emptyObject = json::object();

INSTANTIATE_TEST_SUITE_P(
    Cases, SequenceOutcomes,
    testing::Values(
        MatchingCase{"exact name ends at once", {{"ab", "X"}, {"ab1", "Y"}}, {u"a", u"b"}, {u"X"}, false},
        MatchingCase{"prefix goes on", {{"ab1", "Y"}}, {u"a", u"b"}, {}, true},
        MatchingCase{"prefix then the whole name", {{"ab1", "Y"}}, {u"a", u"b", u"1"}, {u"Y"}, false},
        MatchingCase{"no match once the combiner refuses", {{"xy1", "Y"}}, {u"x", u"z"}, {u"xz"}, false},
        MatchingCase{"no definitions, combiner open", nullptr, {u"q"}, {}, true},
        MatchingCase{"no definitions, combiner refuses", nullptr, {u"q", u"z"}, {u"qz"}, false},
        MatchingCase{"combination ended by Enter", emptyObject, {u"e", u"'", u"\r"}, {u"\u00E9"}, false},
        MatchingCase{"rule character first", emptyObject, {u"'", u"e"}, {u"\u00E9"}, false},
        MatchingCase{"refused token follows the combination", emptyObject, {u"e", u"'", u"q"}, {u"\u00E9q"}, false},
        MatchingCase{"Enter first", emptyObject, {u"\r"}, {}, false},
        // A refused key after marks with no base: the keys as typed, never a
        // lone mark that would join the character before the caret.
        MatchingCase{"mark, then a refused key", emptyObject, {u"'", u"[F5]"}, {u"'[F5]"}, false},
        MatchingCase{"mark typed three times", emptyObject, {u"'", u"'", u"'"}, {u"'''"}, false},
        MatchingCase{"mark, arrow, refused letter", emptyObject, {u"'", u"[Up]", u"q"}, {u"'[Up]q"}, false},
        MatchingCase{"refused key inside a longer name, then none", {{"'[F5]x", "X"}}, {u"'", u"[F5]", u"y"},
                     {u"'[F5]y"}, false},
        MatchingCase{"lone mark ended by Enter is asked for", emptyObject, {u"'", u"\r"}, {u"\u0301"}, false},
        MatchingCase{"arrow and a refused letter, no mark", emptyObject, {u"[Up]", u"q"}, {u"[Up]q"}, false},
        MatchingCase{"character reference", emptyObject, {u"&", u"#", u"2", u"3", u"3", u";"}, {u"\u00E9"}, false},
        MatchingCase{"bare hexadecimal, astral", emptyObject, {u"1", u"f", u"6", u"0", u"0"}, {u"\U0001F600"}, false},
        MatchingCase{"definition takes precedence over the combiner", {{"e'", "E"}}, {u"e", u"'"}, {u"E"}, false},
        MatchingCase{"value typed exactly, several characters, unnormalised",
                     {{"x", "e\xCC\x81\xF0\x9F\x98\x80"}}, {u"x"}, {u"e\u0301\U0001F600"}, false},
        MatchingCase{"empty value types nothing", {{"x", ""}}, {u"x"}, {}, false},
        MatchingCase{"bracketed token", {{"[Up]2", "\xC2\xB2"}}, {u"[Up]", u"2"}, {u"\u00B2"}, false},
        MatchingCase{"euro sign in three bytes", {{"\xE2\x82\xAC", "EUR"}}, {u"\u20AC"}, {u"EUR"}, false},
        MatchingCase{"unpaired surrogate is U+FFFD in the sequence text", {{"\xEF\xBF\xBD", "R"}}, {u"\xD800"},
                     {u"R"}, false},
        MatchingCase{"dead-key pair token", {{"^x", "X"}}, {u"^x"}, {u"X"}, false},
        MatchingCase{"name of an object", {{"qz", {{"c", "d"}}}}, {u"q", u"z"}, {u"qz"}, false},
        MatchingCase{"name of a number", {{"qz", 1}}, {u"q", u"z"}, {u"qz"}, false},
        MatchingCase{"name of a boolean", {{"qz", true}}, {u"q", u"z"}, {u"qz"}, false},
        MatchingCase{"name of an array", {{"qz", json::array({"x"})}}, {u"q", u"z"}, {u"qz"}, false},
        MatchingCase{"name of null", {{"qz", nullptr}}, {u"q", u"z"}, {u"qz"}, false},
        MatchingCase{"non-string exact name, longer string name", {{"ab", nullptr}, {"abc", "C"}}, {u"a", u"b", u"c"},
                     {u"C"}, false},
        MatchingCase{"array document", json::array({"ab", "X"}), {u"q", u"z"}, {u"qz"}, false},
        MatchingCase{"scalar document", "ab", {u"q", u"z"}, {u"qz"}, false},
        MatchingCase{"discarded document", json(json::value_t::discarded), {u"q", u"z"}, {u"qz"}, false}));

TEST_F(SequenceMatching, CompleteKeepsLeftoverAndCombinerUntilTheNextSequence)
{
    definitions = {{"qz", "X"}};
    startSequence();
    processToken(u"q");
    processToken(u"z");
    EXPECT_EQ(typed(), Texts{u"X"});
    EXPECT_EQ(leftoverText, u"z");
    EXPECT_EQ(fallbackText(), u"qz");
    startSequence();
    EXPECT_EQ(fallbackText(), u"");
}

TEST_F(SequenceMatching, FallbackIsTheCombinationThenTheLeftover)
{
    implicitCombiningRules = {{u"'", {0x301, 0, 1, 1}}};
    startSequence();
    processToken(u"e");
    processToken(u"'");
    EXPECT_EQ(fallbackText(), u"\u00E9");
    EXPECT_TRUE(sequenceActive);
    processToken(u"[F5]");
    EXPECT_EQ(typed(), Texts{u"\u00E9[F5]"});
    EXPECT_TRUE(leftoverText.empty());
}

// The Glyphon key ends a sequence with the same text as a refused key would.
TEST_F(SequenceMatching, GlyphonKeyTypesALoneMarkOnlyWhenNoKeyWasRefused)
{
    definitions = {{"'[F5]x", "X"}};
    implicitCombiningRules = {{u"'", {0x301, 0, 1, 1}}};
    startSequence();
    processToken(u"'");
    pressGlyphonKey();
    processToken(u"'");
    processToken(u"[F5]");
    EXPECT_TRUE(sequenceActive) << "a longer name still begins with the keys";
    pressGlyphonKey();
    EXPECT_EQ(typed(), (Texts{u"\u0301", u"'[F5]"}));
}

TEST_F(SequenceMatching, KeyWithoutTokenChangesNothing)
{
    startSequence();
    processToken(u"q");
    processKey(0x10, 0x002A0001); // Shift
    EXPECT_EQ(typedSequence, "q");
    EXPECT_TRUE(sequenceActive);
    EXPECT_TRUE(typed().empty());
    EXPECT_TRUE(simulatedDesktop.injections.empty());
}

} // namespace
