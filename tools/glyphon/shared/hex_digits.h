#pragma once
// Hexadecimal digits as the tool's notations and listings write them.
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

// The value in capital hexadecimal digits, with leading zeros up to minimumDigits.
std::string hexText(std::uint32_t value, std::size_t minimumDigits);
