#pragma once
// The text coders shared by every folder: UTF-8 decoders (used by the loader
// and the engine) and the UTF-16 surrogate arithmetic. The decoders accept
// exactly the well-formed sequences of one to four bytes; every byte that does
// not begin one becomes a single U+FFFD and decoding goes on with the next byte.
// Pure, in the foundation: it calls no platform service, so the services may
// use it.
#include <cstddef>
#include <string>
#include <string_view>

// UTF-16 surrogates: a high unit (D800-DBFF) and then a low one (DC00-DFFF)
// stand for one code point from U+10000 on.
constexpr bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
constexpr bool isSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

// The code point of a high-low pair.
constexpr char32_t surrogatePairCodePoint(char32_t high, char32_t low)
{
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

// Appends one code point to UTF-16 text: a surrogate pair from U+10000 on.
inline void appendUtf16(std::u16string& text, char32_t codePoint)
{
    if (codePoint >= 0x10000) {
        text.push_back(static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10)));
        text.push_back(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
    } else {
        text.push_back(static_cast<char16_t>(codePoint));
    }
}

// The well-formed UTF-8 sequence that begins at text[position]: its length
// (1 to 4, with its code point in codePoint), or 0 when none begins there.
std::size_t decodeUtf8At(std::string_view text, std::size_t position, char32_t& codePoint);

std::u16string utf8ToUtf16(const char* bytes, std::size_t length);
std::u32string utf8ToCodePoints(const char* bytes, std::size_t length);

inline std::u16string utf8ToUtf16(std::string_view text) { return utf8ToUtf16(text.data(), text.size()); }
// The same, appended to text.
void appendUtf8AsUtf16(std::u16string& text, std::string_view bytes);
inline std::u32string utf8ToCodePoints(std::string_view text) { return utf8ToCodePoints(text.data(), text.size()); }

// Appends one code point to UTF-8 text in its shortest form of 1 to 4 bytes.
void appendUtf8(std::string& text, char32_t codePoint);

// Appends UTF-16 text as UTF-8, as the system's converter writes it: a
// surrogate unit that is not part of a high-low pair becomes U+FFFD.
void appendUtf8(std::string& text, std::u16string_view units);
