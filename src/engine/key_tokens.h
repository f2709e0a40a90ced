#pragma once
// Key tokens: the text one fresh key press contributes to a sequence, under
// the current layout and modifiers with Caps Lock ignored, or a bracketed
// name for a key without characters.
#include <cstdint>
#include <optional>
#include <string>

// Nothing for a dead key (it stays stored for the next key), for Shift, Ctrl
// and Alt, and for a key with neither characters nor a name.
std::optional<std::u16string> makeToken(unsigned virtualKey, std::uint32_t keyFlags);

// A dead key that makeToken left stored in the layout and that no key has
// used up since.
extern bool deadKeyPending;
