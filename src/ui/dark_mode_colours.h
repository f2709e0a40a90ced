#pragma once
// The editor's dark mode as a dialog needs it: whether it is on and the
// colours it paints with. The host themes a dialog's own controls itself
// (NPPM_DARKMODESUBCLASSANDTHEME), but not the command links, which it leaves
// with black text on its dark background; the About dialog draws those itself.
#include <cstdint>
#include <optional>

// The host's twelve colours, in the order NPPM_GETDARKMODECOLORS writes them;
// each is a Windows colour value (0x00BBGGRR).
struct DarkModeColours {
    std::uint32_t background = 0;
    std::uint32_t softerBackground = 0;
    std::uint32_t hotBackground = 0;
    std::uint32_t pureBackground = 0;
    std::uint32_t errorBackground = 0;
    std::uint32_t text = 0;
    std::uint32_t darkerText = 0;
    std::uint32_t disabledText = 0;
    std::uint32_t linkText = 0;
    std::uint32_t edge = 0;
    std::uint32_t hotEdge = 0;
    std::uint32_t disabledEdge = 0;
};

// The colours when the editor's dark mode is on (NPPM_ISDARKMODEENABLED), as
// NPPM_GETDARKMODECOLORS gives them; nothing in light mode, or when the host
// does not give them (the editor answers them in light mode too, so whether
// dark mode is on is asked first).
std::optional<DarkModeColours> hostDarkModeColours();
