#include "engine/sequence_trial.h"

#include "engine/implicit_combiner.h"
#include "engine/key_intake.h"
#include "engine/sequence_matching.h"
#include "engine/text_output.h"

#include <cstdint>

namespace {

// Everything a token changes, copied whole.
struct EngineState {
    bool active = sequenceActive;
    std::string sequenceText = typedSequence;
    KeptTokens tokens = keptTokens();
    std::u16string leftover = leftoverText;
    std::u16string base = baseText;
    std::vector<std::int32_t> added = addedCharacters;
    std::int32_t value = numericValue;
    CombinerStatus status = combinerStatus;
    PendingArrow arrow = pendingArrow;
    RuleUseList uses = ruleUse;
    std::u16string* recording = textRecording;

    void restore() const
    {
        sequenceActive = active;
        typedSequence = sequenceText;
        restoreKeptTokens(tokens);
        leftoverText = leftover;
        baseText = base;
        addedCharacters = added;
        numericValue = value;
        combinerStatus = status;
        pendingArrow = arrow;
        ruleUse = uses;
        textRecording = recording;
    }
};

// Puts the saved state back however the trial ends.
struct RestoredAtEnd {
    EngineState saved;
    ~RestoredAtEnd() { saved.restore(); }
};

} // namespace

SequenceTrial trySequence(const Tokens& tokens)
{
    const RestoredAtEnd restored;
    SequenceTrial trial;
    textRecording = &trial.typed;
    // As right after the Glyphon key: a sequence with nothing typed.
    resetSequence();
    sequenceActive = true;
    std::size_t used = 0;
    for (const std::u16string& token : tokens) {
        if (!sequenceActive) break;
        processToken(token);
        ++used;
    }
    trial.endedWithLastToken = !sequenceActive && used == tokens.size() && !tokens.empty();
    return trial;
}

bool typesExactly(const Tokens& tokens, const std::u16string& text)
{
    const SequenceTrial trial = trySequence(tokens);
    return trial.endedWithLastToken && trial.typed == text;
}
