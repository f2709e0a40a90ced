#pragma once
// What a keysym of a Compose sequence becomes after the Glyphon key: the
// token its key types (its character; the keypad's digits and signs as those
// characters; the arrow keys as their bracketed names), or why it cannot be
// part of a Glyphon sequence.
#include <string>
#include <string_view>

#include "import/keysym_table.h"

enum class KeysymRole {
    token,       // `token` is what the key types
    deadKey,     // a dead key, which gives no token of its own
    noCharacter, // a key that types no character and has no fixed name
};

struct KeysymToken {
    KeysymRole role = KeysymRole::noCharacter;
    std::string token; // UTF-8, when role is token
};

KeysymToken keysymToken(std::string_view name, const Keysym& keysym);
