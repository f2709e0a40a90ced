#pragma once
// How a token is written where a person reads it, in the plug-in's dialog
// and in the sequence display at the caret.
#include <string>
#include <string_view>

// A code point as the help page writes it: U+00E9, at least four digits.
std::u16string codePointLabel(char32_t codePoint);

// Appends the token after a space (none before the first): Enter, Tab and
// Space by name, another control character by its code point, anything else
// as it is.
void appendTokenName(std::u16string& out, std::u16string_view token);
