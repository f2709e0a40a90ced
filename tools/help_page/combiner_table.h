#pragma once
// The help page's table of what the implicit combiner makes: every character
// whose canonical decomposition is one base character that the US layout
// types and marks that the rules add, with the keys that type it marks first
// and letter first. A way of typing it is printed only when the engine,
// given those keys, types exactly that character and ends the sequence with
// the last key.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "definitions/definitions_table.h"
#include "unicode_characters.h"

using Tokens = std::vector<std::u16string>;

// For each mark that the rules add, the keys that add it, best first: the
// plain form of every rule character, then typed twice, then after [Down],
// then after [Up]; within one form, the rule characters in ruleOrder (the
// definitions file's own order), then any others in the table's order.
std::map<char32_t, std::vector<Tokens>> keysForMarks(const std::map<std::u16string, CombiningRule>& rules,
                                                     const std::vector<std::u16string>& ruleOrder);

struct CombinerRow {
    char32_t character = 0;
    Tokens marksFirst;  // the marks' keys, then the base; empty when no arrangement types it
    Tokens letterFirst; // the base, the marks' keys, Enter; empty likewise
};

// True when the tokens, typed as one sequence, give exactly the expected
// text and end that sequence with their last token.
using TypesExactly = std::function<bool(const Tokens& tokens, const std::u16string& expected)>;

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
