// What "Show sequences as they are typed" shows of a running sequence: the
// keys so far and what the Glyphon key would type now.
#include "engine/sequence_display.h"

#include "engine/key_intake.h"
#include "engine/sequence_matching.h"
#include "settings/settings.h"
#include "support/shipped_definitions.h"

#include <gtest/gtest.h>

namespace {

class SequenceDisplay : public shipped::DefaultsInForce {};

TEST_F(SequenceDisplay, TheTextIsTheKeysAndWhatTheGlyphonKeyWouldType)
{
    const struct {
        std::vector<std::u16string> tokens;
        std::u16string shown;
    } rows[] = {
        {{u":", u":", u"t", u"a", u"d"}, u": : t a d \u2192 ::tad"},
        {{u"&", u"#", u"2", u"3"}, u"& # 2 3 \u2192 &#23"},
        {{u"1", u"f", u"6"}, u"1 f 6 \u2192 \u01F6"},
        {{u"e", u"'"}, u"e ' \u2192 \u00E9"},
        // The keys in the help page's notation: a control character (Ctrl+H)
        // and the space escaped, never shown raw; so is a control character
        // the Glyphon key would type.
        {{u"\b"}, u"\\b \u2192 \\b"},
        {{u" "}, u"\\s \u2192  "}, // the Glyphon key would type the space
    };
    for (const auto& row : rows) {
        pressGlyphonKey();
        for (const std::u16string& token : row.tokens) processToken(token);
        EXPECT_EQ(shipped::joined({sequenceDisplayText()}), shipped::joined({row.shown}));
        resetEngine();
    }
}

} // namespace
