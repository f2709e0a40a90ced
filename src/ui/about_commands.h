#pragma once
// What the About dialog does, apart from its window: which command does what,
// and the two command links' work. Every command closes the dialog.
#include <cstdint>
#include <string>

// Controls of dialog template 101.
inline constexpr int aboutTextControl = 1001;
inline constexpr int helpLinkControl = 1002;
inline constexpr int moreAboutLinkControl = 1003;

// The note lines under the command links.
inline constexpr char16_t helpLinkNote[] = u"Open user documentation.";
inline constexpr char16_t moreAboutLinkNote[] = u"Show change log, license and other information.";

enum class AboutAction {
    none,      // not a command of the dialog: left to the system
    close,     // OK, Cancel (also Escape and the close box)
    openHelp,  // "&Help"
    moreAbout, // "&More about Glyphon"
};

// The action for WM_COMMAND's wParam: its low 16 bits are the command identifier.
AboutAction aboutActionFor(std::uintptr_t wParam);

// Asks the shell to open home + "\Glyphon\help.htm", whether it exists or not.
void openHelpPage(const std::u16string& pluginHome);

// Opens the change log, the licence and the read-me under home + "\Glyphon"
// that exist, each made read-only (toggled) when the host opened it, and
// brings the change log to the front.
void openMoreAboutDocuments(const std::u16string& pluginHome);

// Carries out an action with the host's plug-in home directory. True when the
// dialog ends.
bool runAboutAction(AboutAction action);
