#pragma once
// The plug-in's own injected input, told apart from the user's. Every key
// event the plug-in injects carries a mark of its own in the record's extra
// information (dwExtraInfo), which the system hands on with the key message
// (GetMessageExtraInfo while it is being handled). The mark is the text
// "Glyphon" in the seven high bytes of a 64-bit value, far from the small
// numbers and 32-bit signatures other tools put there; the low byte says
// which of the plug-in's injections the event belongs to. Where the extra
// information has 32 bits (x86), the mark is "Gly" in the three high bytes:
// still text, unlike the small numbers and the pens' and touch screens'
// signatures (0xFF5157xx) found there.
#include <cstdint>
#include <optional>

static_assert(sizeof(std::uintptr_t) == 8 || sizeof(std::uintptr_t) == 4, "the extra information has 32 or 64 bits");

enum class OwnInput : std::uint8_t {
    text = 1,        // a sequence's text, when it is injected rather than posted
    lockRestore = 2, // the key intake's restore of a consumed lock key
    lockKeyEcho = 3, // the Glyphon key dialog's echo of a picked lock key
};

inline constexpr std::uintptr_t ownInputMark = sizeof(std::uintptr_t) == 8
                                                   ? static_cast<std::uintptr_t>(0x476C7970686F6E00u) // "Glyphon" and a zero byte
                                                   : std::uintptr_t{0x476C7900u};                     // "Gly" and a zero byte

inline constexpr std::uintptr_t markOf(OwnInput kind)
{
    return ownInputMark | static_cast<std::uint8_t>(kind);
}

// Which of the plug-in's injections an event with this extra information
// belongs to; none for the user's own keys and for anything another program marked.
inline std::optional<OwnInput> ownInputOf(std::uintptr_t extraInfo)
{
    if ((extraInfo & ~std::uintptr_t{0xFF}) != ownInputMark) return std::nullopt;
    switch (static_cast<std::uint8_t>(extraInfo & 0xFF)) {
    case 1: return OwnInput::text;
    case 2: return OwnInput::lockRestore;
    case 3: return OwnInput::lockKeyEcho;
    default: return std::nullopt;
    }
}
