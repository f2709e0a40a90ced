#include "engine/sequence_matching.h"

#include "definitions/utf8.h"
#include "engine/implicit_combiner.h"
#include "engine/key_intake.h"
#include "engine/key_tokens.h"
#include "engine/text_output.h"

void processKey(unsigned virtualKey, std::uint32_t keyFlags)
{
    const auto token = makeToken(virtualKey, keyFlags);
    if (token) {
        processToken(*token);
    }
}

void processToken(const std::u16string& token, WalkResult (*walk)(std::string_view))
{
    if (combineToken(token) == CombinerStatus::rejected) {
        leftoverText += token;
    }
    // Straight onto the sequence text, whose storage outlives the sequence.
    appendUtf8(typedSequence, token);

    const WalkResult found = walk(typedSequence);
    switch (found.outcome) {
    case WalkOutcome::complete:
        // Typed exactly as defined; the leftover and the combiner keep their
        // content until the next sequence begins.
        sequenceActive = false;
        sendText(utf8ToUtf16(*found.value));
        clearTypedSequence();
        return;
    case WalkOutcome::incomplete:
        return;
    case WalkOutcome::noMatch:
        if (combinerStatus == CombinerStatus::open) {
            return; // the combiner can still use further keys
        }
        sequenceActive = false;
        sendText(fallbackText());
        leftoverText.clear();
        clearTypedSequence();
        return;
    }
}

std::u16string fallbackText()
{
    // Marks with no base would join the character before the caret and so
    // change text the user typed earlier. Once a key was refused they were
    // no choice of the user's: the keys go out as typed, showing what went
    // wrong. Ended by Enter or the Glyphon key, the lone mark was asked for.
    if (!leftoverText.empty() && baseText.empty() && !addedCharacters.empty()) {
        return utf8ToUtf16(typedSequence);
    }
    return combinedText() + leftoverText;
}
