#include "shared/text_utf8.h"

#include "definitions/utf8.h"

std::string utf16ToUtf8(const std::u16string& text)
{
    std::string out;
    appendUtf8(out, text);
    return out;
}

std::string argumentToUtf8(const std::u16string& argument)
{
    std::string out;
    out.reserve(argument.size());
    for (std::size_t i = 0; i < argument.size(); ++i) {
        const char16_t unit = argument[i];
        char32_t c = unit; // a lone surrogate too, in its three-byte form
        if (isHighSurrogate(unit) && i + 1 < argument.size() && isLowSurrogate(argument[i + 1])) {
            c = surrogatePairCodePoint(unit, argument[i + 1]);
            ++i;
        }
        appendUtf8(out, c);
    }
    return out;
}

std::string wellFormedUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char32_t c : utf8ToCodePoints(text)) appendUtf8(out, c);
    return out;
}
