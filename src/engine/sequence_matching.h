#pragma once
// One fresh key press of a running sequence: its token goes to the implicit
// combiner and extends the sequence text, which is looked up among the
// definitions; the outcome goes on, types a definition, or types the
// fallback text.
#include <cstdint>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/definitions_walk.h"

// The key's token, then processToken; a key without a token changes nothing.
void processKey(unsigned virtualKey, std::uint32_t keyFlags);

// The token level of processKey, where a program can enter with tokens of
// its own. The walk is the engine's search unless a caller (a benchmark)
// asks for another with the same outcomes.
void processToken(const std::u16string& token, WalkResult (*walk)(std::string_view) = walkDefinitions);

// Takes back the running sequence's last token: the sequence goes on exactly
// as if it had never been typed, its other tokens replayed with nothing
// typed. With no token to take back, the sequence ends with nothing typed.
void takeBackToken();

// Empties the sequence text and the tokens kept for a take-back.
void clearTypedSequence();

// Empties the sequence text, the leftover tokens and the combiner; leaves
// sequenceActive alone.
void resetSequence();

// The tokens kept for a take-back, joined, with where each one ends: saved
// and put back whole around a trial of another sequence (engine/sequence_trial.h).
struct KeptTokens {
    std::u16string texts;
    std::vector<std::size_t> ends;
};
KeptTokens keptTokens();
void restoreKeptTokens(const KeptTokens& kept);
// The same tokens read in place, without a copy.
const std::u16string& keptTokenTexts();
const std::vector<std::size_t>& keptTokenEnds();

// What a sequence that ends without a definition types: the combiner's text,
// then the tokens it did not take; but the keys as typed when the combiner
// refused a key while it held marks and no base.
std::u16string fallbackText();
// The same appended to out: within out's capacity nothing is allocated.
void appendFallbackText(std::u16string& out);
