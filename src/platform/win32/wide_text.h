#pragma once
// Text between portable code and the system's calls: std::u16string there,
// wchar_t (UTF-16 as well on Windows) here. The units are copied unchanged,
// a surrogate outside a pair included.
#include <string>
#include <string_view>

inline std::wstring wide(std::u16string_view text) { return std::wstring(text.begin(), text.end()); }
inline std::u16string portable(std::wstring_view text) { return std::u16string(text.begin(), text.end()); }
