#pragma once
// How a code point is named where a person reads it, in the plug-in's dialog.
// (A token is shown in the sequence notation: appendTokenAsShown.)
#include <string>

// A code point as the help page writes it: U+00E9, at least four digits.
std::u16string codePointLabel(char32_t codePoint);
