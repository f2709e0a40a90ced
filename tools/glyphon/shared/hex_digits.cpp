#include "shared/hex_digits.h"

std::string hexText(std::uint32_t value, std::size_t minimumDigits)
{
    static const char digits[] = "0123456789ABCDEF";
    // Filled from its end: 32 bits are 8 digits at most.
    char buffer[8];
    std::size_t used = 0;
    do {
        buffer[sizeof buffer - ++used] = digits[value & 0xF];
        value >>= 4;
    } while (value != 0);
    std::string text(minimumDigits > used ? minimumDigits - used : 0, '0');
    text.append(buffer + sizeof buffer - used, used);
    return text;
}
