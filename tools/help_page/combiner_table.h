#pragma once
// The help page's table of what the implicit combiner makes: every character
// whose canonical decomposition is one base character that the US layout
// types and marks that the rules add, with the keys that type it marks first
// and letter first. A way of typing it is printed only when the engine,
// given those keys, types exactly that character and ends the sequence with
// the last key. The keys for each mark (keysForMarks) and the two forms of
// one character are the plug-in's own look-up (engine/character_lookup.h).
#include <map>
#include <string>
#include <vector>

#include "engine/character_lookup.h"
#include "unicode_characters.h"

struct CombinerRow {
    char32_t character = 0;
    Tokens marksFirst;  // the marks' keys, then the base; empty when no arrangement types it
    Tokens letterFirst; // the base, the marks' keys, Enter; empty likewise
};

// typesExactly: true when the tokens, typed as one sequence, give exactly
// the expected text and end that sequence with their last token.
// The rows, ordered by base letter (a before A before b), then by code point.
// For each character the arrangements are tried in order: the marks in their
// canonical order with each mark's best keys, then the other orders of the
// marks, then the next keys; the first that types the character is kept.
// A character that no arrangement types has no row.
std::vector<CombinerRow> combinerRows(const UnicodeCharacters& characters,
                                      const std::map<char32_t, std::vector<Tokens>>& keysForMark,
                                      const TypesExactly& typesExactly);

// Tokens as the page writes them: separated by spaces, Enter as "Enter",
// Space as "\s", every other token in the tool's notation.
std::string tokensAsShown(const Tokens& tokens);
