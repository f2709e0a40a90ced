#pragma once
// Trying a sequence with the engine itself, without typing it: the engine's
// state is saved, a sequence begins afresh, each token goes in as a fresh key
// press would give it, and an output that records takes the text. Nothing is
// posted or injected and no lock key is tapped; afterwards the engine's
// state, a running sequence included, is exactly as it was.
#include <string>
#include <vector>

using Tokens = std::vector<std::u16string>;

struct SequenceTrial {
    std::u16string typed;            // what the sequence would type
    bool endedWithLastToken = false; // it ended by itself, and not before its last token
};

SequenceTrial trySequence(const Tokens& tokens);

// True when the tokens end their sequence with the last one and type exactly the text.
bool typesExactly(const Tokens& tokens, const std::u16string& text);
