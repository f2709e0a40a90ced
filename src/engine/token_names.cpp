#include "engine/token_names.h"

std::u16string codePointLabel(char32_t codePoint)
{
    static constexpr char16_t digits[] = u"0123456789ABCDEF";
    std::u16string hex;
    do {
        hex.insert(hex.begin(), digits[codePoint % 16]);
        codePoint /= 16;
    } while (codePoint != 0);
    while (hex.size() < 4) hex.insert(hex.begin(), u'0');
    return u"U+" + hex;
}
