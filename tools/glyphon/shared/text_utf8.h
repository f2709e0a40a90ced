#pragma once
// UTF-8 output helpers of the tool: whatever it prints is well-formed UTF-8.
#include <string>
#include <string_view>

#include "definitions/utf8.h"

// An unpaired surrogate becomes U+FFFD.
std::string utf16ToUtf8(const std::u16string& text);

// A byte that begins no well-formed sequence becomes U+FFFD.
std::string wellFormedUtf8(std::string_view text);

// A command-line argument from UTF-16: like utf16ToUtf8, except that a
// surrogate unit without its partner keeps its three-byte form, which is not
// UTF-8. The notation then refuses it the way it refuses invalid UTF-8 on
// Linux, instead of a sequence silently typing U+FFFD.
std::string argumentToUtf8(const std::u16string& argument);
