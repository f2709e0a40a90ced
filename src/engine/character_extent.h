#pragma once
// The character after the caret as the user sees it: a code point with the
// code points that belong to it. Pure.
#include <cstddef>
#include <string>
#include <string_view>

// How many UTF-16 units of the text its first character takes: the first
// code point, then every code point that joins it (engine/joining_marks.h);
// two regional indicators make one flag; after U+200D (zero width joiner)
// the next code point joins, with its own. 0 for an empty text.
std::size_t firstCharacterLength(std::u16string_view text);

// The first character itself.
std::u16string_view firstCharacter(std::u16string_view text);
