#pragma once
// Which command of the About dialog does what, as its dialog procedure decides it.
// Pure, in the foundation: it calls no platform service, so the services may
// use it.
#include <cstdint>

// Controls of dialog template 101.
inline constexpr int aboutTextControl = 1001;
inline constexpr int helpLinkControl = 1002;
inline constexpr int moreAboutLinkControl = 1003;

enum class AboutAction {
    none,      // not a command of the dialog: left to the system
    close,     // OK, Cancel (also Escape and the close box)
    openHelp,  // "&Help"
    moreAbout, // "&More about Glyphon"
};

// The action for WM_COMMAND's wParam: its low 16 bits are the command identifier.
AboutAction aboutActionFor(std::uintptr_t wParam);
