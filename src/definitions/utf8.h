#pragma once
// UTF-8 decoders shared by the loader and the engine. They accept exactly the
// well-formed sequences of one to four bytes; every byte that does not begin
// one becomes a single U+FFFD and decoding goes on with the next byte.
#include <cstddef>
#include <string>
#include <string_view>

std::u16string utf8ToUtf16(const char* bytes, std::size_t length);
std::u32string utf8ToCodePoints(const char* bytes, std::size_t length);

inline std::u16string utf8ToUtf16(std::string_view text) { return utf8ToUtf16(text.data(), text.size()); }
inline std::u32string utf8ToCodePoints(std::string_view text) { return utf8ToCodePoints(text.data(), text.size()); }

// Appends one code point to UTF-16 text: a surrogate pair from U+10000 on.
void appendUtf16(std::u16string& text, char32_t codePoint);

// Appends one code point to UTF-8 text in its shortest form of 1 to 4 bytes.
void appendUtf8(std::string& text, char32_t codePoint);

// Appends UTF-16 text as UTF-8, as the system's converter writes it: a
// surrogate unit that is not part of a high-low pair becomes U+FFFD.
void appendUtf8(std::string& text, std::u16string_view units);
