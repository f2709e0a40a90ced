#include "definitions/hex_digits.h"

std::size_t writeHexDigits(std::uint32_t value, char (&digits)[longestHexDigits])
{
    static const char capitals[] = "0123456789ABCDEF";
    // Filled from the end, then moved to the front.
    char reversed[longestHexDigits];
    std::size_t used = 0;
    do {
        reversed[used++] = capitals[value & 0xF];
        value >>= 4;
    } while (value != 0);
    for (std::size_t i = 0; i < used; ++i) digits[i] = reversed[used - 1 - i];
    return used;
}

std::string hexText(std::uint32_t value, std::size_t minimumDigits)
{
    char digits[longestHexDigits];
    const std::size_t used = writeHexDigits(value, digits);
    std::string text(minimumDigits > used ? minimumDigits - used : 0, '0');
    text.append(digits, used);
    return text;
}
