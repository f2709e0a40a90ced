#pragma once
// Which keys type a text: every way the definitions in force and the
// implicit combiner offer, each tried with the engine itself
// (engine/sequence_trial.h) before it is offered. The help page's combiner
// table is made with the same pieces.
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "definitions/definitions_table.h"
#include "engine/sequence_trial.h"

enum class WayKind {
    definition,         // a definition whose text is exactly it
    marksFirst,         // the combiner: the marks' keys, then the base
    letterFirst,        // the combiner: the base, the marks' keys, Enter
    characterReference, // & # x, the hexadecimal digits, ;
    codePoint,          // the bare hexadecimal code point
};

struct WayToType {
    WayKind kind = WayKind::definition;
    Tokens tokens; // typed after the Glyphon key
};

// For each mark that the rules add, the keys that add it, best first: the
// plain form of every rule character, then typed twice, then after [Down],
// then after [Up]; within one form, the rule characters in ruleOrder, then
// any others in the table's order.
std::map<char32_t, std::vector<Tokens>> keysForMarks(const std::map<std::u16string, CombiningRule>& rules,
                                                     const std::vector<std::u16string>& ruleOrder = {});

// The first arrangement of the marks' keys that types the character exactly,
// with compose putting one arrangement's mark keys (in typing order) and the
// base together: the marks in their canonical order with each mark's best
// keys, then the other orders of the marks, then the next keys, up to a
// bound. Empty when none does.
using TypesExactly = std::function<bool(const Tokens& tokens, const std::u16string& expected)>;
Tokens firstArrangementThatTypes(const std::u16string& expected, const std::vector<const std::vector<Tokens>*>& options,
                                 const std::function<Tokens(const Tokens& markKeys)>& compose,
                                 const TypesExactly& typesExactly);

// The combiner's two forms for a text whose canonical decomposition is
// decomposition (a base and marks; or marks alone, typed with Enter): marks
// first, and letter first with Enter. Either is empty when no arrangement
// types the text.
struct CombinerWays {
    Tokens marksFirst;
    Tokens letterFirst;
};
CombinerWays combinerWays(const std::u16string& text, const std::u32string& decomposition,
                          const std::map<char32_t, std::vector<Tokens>>& keysForMark,
                          const TypesExactly& typesExactly);

// Every way the definitions in force, the rules and the combiner offer to
// type the text as one sequence, each tried first, shortest first (ties in
// the order of WayKind). A text of more than one character has only
// definitions, and the combiner's forms where they make it.
std::vector<WayToType> waysToType(const std::u16string& text);

// Unicode canonical decomposition (NFD) with the platform's normalisation;
// empty when it fails.
std::u16string canonicalDecomposition(const std::u16string& text);

// The answer for a text to look up (the selection or the character at the caret).
struct CharacterWays {
    std::u16string text;
    std::vector<WayToType> ways;
};
struct LookupAnswer {
    std::u16string text;
    std::vector<char32_t> codePoints;
    std::vector<WayToType> ways; // for the whole text
    // When no single sequence types the text: its characters, each with its ways.
    std::vector<CharacterWays> characters;
    // A control character other than tab, CR and LF is in the text.
    bool holdsUntypedControl = false;
};
LookupAnswer lookUpText(const std::u16string& text);
