#include "engine/sequence_matching.h"

#include "definitions/utf8.h"
#include "engine/implicit_combiner.h"
#include "engine/key_intake.h"
#include "engine/key_tokens.h"
#include "engine/text_output.h"

#include <cstddef>
#include <vector>

namespace {

// The running sequence's tokens, joined, and where each one ends: what a
// take-back replays. Their storage outlives the sequence, so that a key
// allocates nothing once it has grown.
std::u16string tokenTexts;
std::vector<std::size_t> tokenEnds;

// While a take-back replays the tokens, they are read from here, one at a
// time into replayToken, and nothing is typed.
std::u16string replayTexts;
std::vector<std::size_t> replayEnds;
std::u16string replayToken;
bool replaying = false;

void type(const std::u16string& text)
{
    if (!replaying) {
        sendText(text);
    }
}

// Puts `replaying` back even when a replayed token fails.
struct ReplayScope {
    ReplayScope() { replaying = true; }
    ~ReplayScope() { replaying = false; }
    ReplayScope(const ReplayScope&) = delete;
    ReplayScope& operator=(const ReplayScope&) = delete;
};

} // namespace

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
    tokenTexts += token;
    tokenEnds.push_back(tokenTexts.size());

    const WalkResult found = walk(typedSequence);
    switch (found.outcome) {
    case WalkOutcome::complete:
        // Typed exactly as defined; the leftover and the combiner keep their
        // content until the next sequence begins.
        sequenceActive = false;
        if (!replaying) {
            sendText(utf8ToUtf16(*found.value));
        }
        clearTypedSequence();
        return;
    case WalkOutcome::incomplete:
        return;
    case WalkOutcome::noMatch:
        if (combinerStatus == CombinerStatus::open) {
            return; // the combiner can still use further keys
        }
        sequenceActive = false;
        type(fallbackText());
        leftoverText.clear();
        clearTypedSequence();
        return;
    }
}

void takeBackToken()
{
    if (tokenEnds.empty()) {
        sequenceActive = false;
        resetSequence();
        return;
    }
    // The kept tokens move to the replay's storage (a swap, no copy), and
    // the sequence starts again from nothing.
    replayTexts.swap(tokenTexts);
    replayEnds.swap(tokenEnds);
    resetSequence();
    const ReplayScope scope;
    std::size_t start = 0;
    // Only a reload of the definitions while the sequence ran can make a
    // replayed token end it; it then ends there, with nothing typed.
    for (std::size_t i = 0; i + 1 < replayEnds.size() && sequenceActive; ++i) {
        replayToken.assign(replayTexts, start, replayEnds[i] - start);
        start = replayEnds[i];
        processToken(replayToken);
    }
}

KeptTokens keptTokens() { return {tokenTexts, tokenEnds}; }

const std::u16string& keptTokenTexts() { return tokenTexts; }
const std::vector<std::size_t>& keptTokenEnds() { return tokenEnds; }

void restoreKeptTokens(const KeptTokens& kept)
{
    tokenTexts = kept.texts;
    tokenEnds = kept.ends;
}

void clearTypedSequence()
{
    typedSequence.clear();
    tokenTexts.clear();
    tokenEnds.clear();
}

void resetSequence()
{
    clearTypedSequence();
    leftoverText.clear();
    resetCombiner();
}

void appendFallbackText(std::u16string& out)
{
    // Marks with no base would join the character before the caret and so
    // change text the user typed earlier. Once a key was refused they were
    // no choice of the user's: the keys go out as typed, showing what went
    // wrong. Ended by Enter or the Glyphon key, the lone mark was asked for.
    if (!leftoverText.empty() && baseText.empty() && !addedCharacters.empty()) {
        appendUtf8AsUtf16(out, typedSequence);
        return;
    }
    appendCombinedText(out);
    out += leftoverText;
}

std::u16string fallbackText()
{
    std::u16string text;
    appendFallbackText(text);
    return text;
}
