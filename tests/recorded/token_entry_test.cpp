// Driving the engine with tokens and the Glyphon key alone, with an injection
// that records: how a program without a desktop types sequences. In the
// Windows build the combination runs with the system's normalisation.
#include "platform/sim/recorded_input.h"
#include "engine/key_intake.h"
#include "engine/sequence_matching.h"
#include "support/engine_state.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class TokenEntry : public testing::Test {
protected:
    void SetUp() override
    {
        resetEngineState();
        clearRecordedInput();
        definitions = {{"e'", "\xC3\xA9"}, {"sm", "\xF0\x9F\x98\x80"}};
        implicitCombiningRules = {{u"'", {0x301, 0x30B, 1, 0x317}}, {u"^", {0x302, 0, 0, 0x32D}}};
    }
    void TearDown() override
    {
        resetEngineState();
        clearRecordedInput();
    }

    // The Glyphon key, the tokens while the sequence runs, and the Glyphon
    // key again if it is still running with typed tokens.
    static std::u16string type(const std::vector<std::u16string>& tokens)
    {
        clearRecordedInput();
        EXPECT_TRUE(pressGlyphonKey());
        for (const auto& token : tokens) {
            if (!sequenceActive) break;
            processToken(token);
        }
        if (sequenceActive && !typedSequence.empty()) pressGlyphonKey();
        sequenceActive = false;
        return recordedText();
    }
};

TEST_F(TokenEntry, SequencesTypeTheirText)
{
    struct Case {
        std::vector<std::u16string> tokens;
        std::u16string text;
    };
    const Case cases[] = {
        {{u"e", u"'"}, u"\u00E9"},
        {{u"s", u"m"}, u"\U0001F600"},
        {{u"a", u"^"}, u"\u00E2"},              // NFC, ended by the Glyphon key
        {{u"e", u"^", u"'", u"\r"}, u"\u1EBF"}, // two marks into one character
        {{u"a", u"'", u"'", u"\r"}, u"a\u030B"}, // no single character for it
        {{u"&", u"#", u"x", u"E", u"9", u";"}, u"\u00E9"},
        {{u"q", u"z"}, u"qz"},
        {{u"\r"}, u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(type(c.tokens), c.text);
    }
}

TEST_F(TokenEntry, OneInjectionPerTextAPressAndAReleaseForEachUnit)
{
    type({u"s", u"m"});
    ASSERT_EQ(recordedInput.size(), 1u);
    EXPECT_EQ(recordedInput[0].size(), 4u) << "U+1F600 is two units";
}

TEST_F(TokenEntry, GlyphonKeyPressedTwiceIsNotConsumed)
{
    EXPECT_TRUE(pressGlyphonKey());
    EXPECT_TRUE(releaseGlyphonKey());
    EXPECT_FALSE(pressGlyphonKey());
    EXPECT_FALSE(sequenceActive);
    EXPECT_TRUE(recordedInput.empty());
}

} // namespace
