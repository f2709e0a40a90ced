#pragma once
// Which code points belong to the character before them, as a user sees a
// character: combining marks (from the Unicode Character Database at build
// time), variation selectors, skin tones and emoji tags.
#include <cstddef>

struct CodePointRange {
    char32_t first;
    char32_t last;
};

// The combining marks (general categories Mn, Mc, Me), in order; generated.
extern const CodePointRange combiningMarkRanges[];
extern const std::size_t combiningMarkRangeCount;

bool isCombiningMark(char32_t codePoint);

// A combining mark, a variation selector (U+FE00-FE0F, U+E0100-E01EF), a
// skin tone (U+1F3FB-1F3FF) or a tag (U+E0020-E007F).
bool joinsPreviousCharacter(char32_t codePoint);
