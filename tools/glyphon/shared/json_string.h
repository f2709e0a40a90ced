#pragma once
// Text as a JSON string literal in UTF-8, the way the tool prints what the
// editor would receive: quotes, backslash escapes for the characters JSON
// requires to be escaped, everything else as it is. An unpaired surrogate
// becomes U+FFFD, so the output is always well-formed UTF-8.
#include <string>

std::string jsonString(const std::u16string& text);

// The same for UTF-8 text; a byte that begins no well-formed sequence becomes U+FFFD.
std::string jsonStringFromUtf8(const std::string& text);
