// Typing a sequence of tokens with the engine itself: the Glyphon key's press
// as the key intake handles it, each token as the sequence matching handles
// a fresh key press, and an injection that records instead of typing.
#include "plugin_bridge.h"

#include "engine/key_intake.h"
#include "engine/sequence_matching.h"
#include "platform/sim/recorded_input.h"
#include "sequence_notation.h"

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

std::u16string typeTokens(const std::vector<std::u16string>& tokens)
{
    freshEngineState();
    std::u16string typed;
    pressGlyphonKey();
    releaseGlyphonKey();
    typed += takeRecordedText(); // a lock key as the Glyphon key is restored, which types nothing
    for (const std::u16string& token : tokens) {
        if (sequenceActive) {
            processToken(token);
            typed += takeRecordedText();
        } else if (!isBracketedKeyName(token)) {
            typed += token; // after the end of the sequence: a plain key reaches the editor
        }
    }
    if (sequenceActive && !typedSequence.empty()) {
        pressGlyphonKey();
        releaseGlyphonKey();
        typed += takeRecordedText();
    }
    freshEngineState();
    return typed;
}
