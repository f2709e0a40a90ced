#pragma once
// UTF-16 text as its units in hexadecimal ("0065 0301"), so that a failed
// comparison shows exactly which units differ.
#include <string>

inline std::string hexUnits(const std::u16string& text)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (const char16_t unit : text) {
        if (!out.empty()) out += ' ';
        for (int shift = 12; shift >= 0; shift -= 4) out += digits[(unit >> shift) & 0xF];
    }
    return out;
}
