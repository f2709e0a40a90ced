#pragma once
// Hexadecimal digits as the notation, the listings and the reports write
// them: capital letters, no leading zeros unless asked for.
#include <cstddef>
#include <cstdint>
#include <string>

// The digit's value (either case); -1 for a character that is no hexadecimal digit.
constexpr int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr bool isHexDigit(char c) { return hexDigitValue(c) >= 0; }

// 32 bits are 8 digits at most.
constexpr std::size_t longestHexDigits = 8;

// Writes the value's capital digits, without leading zeros, to digits and
// returns how many: for writers that must not allocate.
std::size_t writeHexDigits(std::uint32_t value, char (&digits)[longestHexDigits]);

// The value in capital hexadecimal digits, with leading zeros up to minimumDigits.
std::string hexText(std::uint32_t value, std::size_t minimumDigits);
