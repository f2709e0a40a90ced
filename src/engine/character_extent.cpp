#include "engine/character_extent.h"

#include "definitions/utf8.h"
#include "engine/joining_marks.h"

namespace {

constexpr char32_t zeroWidthJoiner = 0x200D;

bool isRegionalIndicator(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }

// The code point at position, and how many units it takes (a lone surrogate is one).
char32_t codePointAt(std::u16string_view text, std::size_t position, std::size_t& units)
{
    const char16_t unit = text[position];
    if (isHighSurrogate(unit) && position + 1 < text.size() && isLowSurrogate(text[position + 1])) {
        units = 2;
        return surrogatePairCodePoint(unit, text[position + 1]);
    }
    units = 1;
    return unit;
}

} // namespace

std::size_t firstCharacterLength(std::u16string_view text)
{
    if (text.empty()) return 0;
    std::size_t units = 0;
    const char32_t first = codePointAt(text, 0, units);
    std::size_t end = units;
    if (isRegionalIndicator(first) && end < text.size()) {
        const char32_t second = codePointAt(text, end, units);
        if (isRegionalIndicator(second)) end += units;
    }
    bool afterJoiner = false;
    while (end < text.size()) {
        const char32_t next = codePointAt(text, end, units);
        if (!afterJoiner && !joinsPreviousCharacter(next) && next != zeroWidthJoiner) break;
        afterJoiner = next == zeroWidthJoiner;
        end += units;
    }
    return end;
}

std::u16string_view firstCharacter(std::u16string_view text) { return text.substr(0, firstCharacterLength(text)); }
