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

void appendTokenName(std::u16string& out, std::u16string_view token)
{
    if (!out.empty()) out += u' ';
    if (token == u"\r") {
        out += u"Enter";
    } else if (token == u"\t") {
        out += u"Tab";
    } else if (token == u" ") {
        out += u"Space";
    } else if (token.size() == 1 && (token[0] < 0x20 || token[0] == 0x7F)) {
        out += codePointLabel(token[0]);
    } else {
        out += token;
    }
}
