// Typing a sequence of tokens with the engine itself: the Glyphon key's press
// as the key intake handles it, each token as the sequence matching handles
// a fresh key press, and an injection that records instead of typing.
#include "door/plugin_bridge.h"

#include "engine/key_intake.h"
#include "engine/sequence_matching.h"
#include "engine/sequence_notation.h"
#include "engine/sequence_trial.h"
#include "platform/sim/recorded_input.h"

namespace {

// Every sequence stands alone: nothing of the previous one is left.
void freshEngineState()
{
    resetEngine();
    clearRecordedInput();
}

// What the engine injected since the last call.
std::u16string takeRecordedText()
{
    std::u16string text = recordedText();
    clearRecordedInput();
    return text;
}

} // namespace

TypedTokens typeTokensToTheirEnd(const std::vector<std::u16string>& tokens)
{
    freshEngineState();
    TypedTokens typed;
    pressGlyphonKey();
    releaseGlyphonKey();
    typed.text += takeRecordedText(); // a lock key as the Glyphon key is restored, which types nothing
    bool endedEarly = false;
    for (const std::u16string& token : tokens) {
        if (sequenceActive) {
            processToken(token);
            typed.text += takeRecordedText();
        } else {
            endedEarly = true;
            if (!isBracketedKeyName(token)) typed.text += token; // a plain key reaches the editor
        }
    }
    typed.endedWithLastToken = !endedEarly && !sequenceActive;
    if (sequenceActive && !typedSequence.empty()) {
        pressGlyphonKey();
        releaseGlyphonKey();
        typed.text += takeRecordedText();
    }
    freshEngineState();
    return typed;
}

std::u16string typeTokens(const std::vector<std::u16string>& tokens)
{
    return typeTokensToTheirEnd(tokens).text;
}

bool tokensTypeExactly(const std::vector<std::u16string>& tokens, const std::u16string& text)
{
    return typesExactly(tokens, text);
}
