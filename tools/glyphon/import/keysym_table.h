#pragma once
// X11 keysym names, as a Compose file writes them between angle brackets:
// every name of the X11 keysym definitions (a table generated at build time),
// and U followed by the hexadecimal code point of a character (U0020 to U007E
// and U00A0 to U10FFFF).
#include <cstdint>
#include <optional>
#include <string_view>

struct Keysym {
    std::uint32_t value = 0;
    std::optional<char32_t> character; // the character the keysym stands for, when it stands for one
};

// Nothing for a name that is no keysym.
std::optional<Keysym> findKeysym(std::string_view name);
