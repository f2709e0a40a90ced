#include "definitions/utf8.h"

namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

bool inRange(unsigned char byte, unsigned char low, unsigned char high)
{
    return byte >= low && byte <= high;
}

// Decodes the well-formed sequence starting at bytes[position] into codePoint
// and returns its length, or returns 0 when no well-formed sequence begins there.
std::size_t decodeOne(const unsigned char* bytes, std::size_t length, std::size_t position, char32_t& codePoint)
{
    const std::size_t left = length - position;
    const unsigned char lead = bytes[position];
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    // The range the second byte must fall in, and the sequence length, by lead byte.
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    std::size_t size = 0;
    if (inRange(lead, 0xC2, 0xDF)) {
        size = 2;
    } else if (lead == 0xE0) {
        size = 3;
        secondLow = 0xA0;
    } else if (inRange(lead, 0xE1, 0xEC) || inRange(lead, 0xEE, 0xEF)) {
        size = 3;
    } else if (lead == 0xED) {
        size = 3;
        secondHigh = 0x9F;
    } else if (lead == 0xF0) {
        size = 4;
        secondLow = 0x90;
    } else if (inRange(lead, 0xF1, 0xF3)) {
        size = 4;
    } else if (lead == 0xF4) {
        size = 4;
        secondHigh = 0x8F;
    } else {
        return 0;
    }
    if (left < size || !inRange(bytes[position + 1], secondLow, secondHigh)) {
        return 0;
    }
    for (std::size_t i = 2; i < size; ++i) {
        if (!inRange(bytes[position + i], 0x80, 0xBF)) {
            return 0;
        }
    }
    char32_t value = lead & (0xFF >> (size + 1));
    for (std::size_t i = 1; i < size; ++i) {
        value = (value << 6) | (bytes[position + i] & 0x3F);
    }
    codePoint = value;
    return size;
}

template <typename Sink>
void decode(const char* text, std::size_t length, Sink&& sink)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    std::size_t position = 0;
    while (position < length) {
        char32_t codePoint = 0;
        const std::size_t size = decodeOne(bytes, length, position, codePoint);
        if (size == 0) {
            sink(replacementCharacter);
            ++position;
        } else {
            sink(codePoint);
            position += size;
        }
    }
}

} // namespace

std::size_t decodeUtf8At(std::string_view text, std::size_t position, char32_t& codePoint)
{
    return decodeOne(reinterpret_cast<const unsigned char*>(text.data()), text.size(), position, codePoint);
}

void appendUtf8(std::string& text, char32_t codePoint)
{
    char bytes[4];
    std::size_t length = 0;
    if (codePoint < 0x80) {
        bytes[length++] = static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        bytes[length++] = static_cast<char>(0xC0 | (codePoint >> 6));
        bytes[length++] = static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        bytes[length++] = static_cast<char>(0xE0 | (codePoint >> 12));
        bytes[length++] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        bytes[length++] = static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        bytes[length++] = static_cast<char>(0xF0 | (codePoint >> 18));
        bytes[length++] = static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        bytes[length++] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        bytes[length++] = static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    text.append(bytes, length);
}

std::u16string utf8ToUtf16(const char* bytes, std::size_t length)
{
    std::u16string result;
    result.reserve(length);
    appendUtf8AsUtf16(result, std::string_view(bytes, length));
    return result;
}

void appendUtf8AsUtf16(std::u16string& text, std::string_view bytes)
{
    decode(bytes.data(), bytes.size(), [&](char32_t codePoint) { appendUtf16(text, codePoint); });
}

std::u32string utf8ToCodePoints(const char* bytes, std::size_t length)
{
    std::u32string result;
    result.reserve(length);
    decode(bytes, length, [&](char32_t codePoint) { result.push_back(codePoint); });
    return result;
}

void appendUtf8(std::string& text, std::u16string_view units)
{
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        if (unit < 0x80) {
            text.push_back(static_cast<char>(unit)); // most keys type ASCII
            continue;
        }
        if (isHighSurrogate(unit) && i + 1 < units.size() && isLowSurrogate(units[i + 1])) {
            appendUtf8(text, surrogatePairCodePoint(unit, units[i + 1]));
            ++i;
        } else if (isSurrogate(unit)) {
            appendUtf8(text, 0xFFFD);
        } else {
            appendUtf8(text, unit);
        }
    }
}
