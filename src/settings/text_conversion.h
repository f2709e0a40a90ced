#pragma once
// Conversions between the wide strings the plug-in holds (paths, user
// interface text) and the UTF-8 text inside JSON documents. A platform
// service: the system's converters on Windows, a portable one elsewhere; both
// give the same results.
#include <string>
#include <string_view>

// Every code point in its shortest UTF-8 form; a surrogate unit that is not
// part of a high-low pair becomes U+FFFD (EF BF BD).
std::string toUtf8(std::u16string_view text);

// An ill-formed sequence becomes U+FFFD.
std::u16string fromUtf8(std::string_view text);

// A document's bytes in its code page as the editor names it: 65001 UTF-8,
// 0 the system's ANSI code page, any other a Windows code page. A byte the
// page does not map becomes what the system's converter makes of it.
std::u16string fromCodePage(unsigned codePage, std::string_view bytes);
