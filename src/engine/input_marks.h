#pragma once
// The plug-in's own injected input, told apart from the user's. Every key
// event the plug-in injects carries a mark of its own in the record's extra
// information (dwExtraInfo), which the system hands on with the key message
// (GetMessageExtraInfo while it is being handled). The mark is the text
// "Glyphon" in the seven high bytes of a 64-bit value, far from the small
// numbers and 32-bit signatures other tools put there; the low byte says
// which of the plug-in's injections the event belongs to.
#include <cstdint>
#include <optional>

static_assert(sizeof(std::uintptr_t) == 8, "the mark fills a 64-bit extra information");

enum class OwnInput : std::uint8_t {
    text = 1,        // a sequence's text, when it is injected rather than posted
    lockRestore = 2, // the key intake's restore of a consumed lock key
    lockKeyEcho = 3, // the Glyphon key dialog's echo of a picked lock key
};

inline constexpr std::uint64_t ownInputMark = 0x476C7970686F6E00u; // "Glyphon" and a zero byte

inline constexpr std::uintptr_t markOf(OwnInput kind)
{
    return static_cast<std::uintptr_t>(ownInputMark | static_cast<std::uint8_t>(kind));
}

// Which of the plug-in's injections an event with this extra information
// belongs to; none for the user's own keys and for anything another program marked.
inline std::optional<OwnInput> ownInputOf(std::uintptr_t extraInfo)
{
    if ((static_cast<std::uint64_t>(extraInfo) & ~std::uint64_t{0xFF}) != ownInputMark) return std::nullopt;
    switch (static_cast<std::uint8_t>(extraInfo & 0xFF)) {
    case 1: return OwnInput::text;
    case 2: return OwnInput::lockRestore;
    case 3: return OwnInput::lockKeyEcho;
    default: return std::nullopt;
    }
}
