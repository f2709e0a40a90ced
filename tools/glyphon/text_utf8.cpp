#include "text_utf8.h"

#include "definitions/utf8.h"

namespace {

std::string fromUtf16(const std::u16string& text, bool keepUnpairedSurrogates)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        char32_t c = unit;
        if (isHighSurrogate(unit) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            c = surrogatePairCodePoint(unit, text[i + 1]);
            ++i;
        } else if (isSurrogate(unit) && !keepUnpairedSurrogates) {
            c = 0xFFFD;
        }
        appendUtf8(out, c);
    }
    return out;
}

} // namespace

std::string utf16ToUtf8(const std::u16string& text)
{
    return fromUtf16(text, false);
}

std::string argumentToUtf8(const std::u16string& argument)
{
    return fromUtf16(argument, true);
}

std::string wellFormedUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char32_t c : utf8ToCodePoints(text)) appendUtf8(out, c);
    return out;
}
