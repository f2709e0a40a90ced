#pragma once
// What the About dialog does, apart from its window: the two command links'
// work (which command does what: ui/about_action.h). Every command closes the
// dialog.
#include <string>

#include "ui/about_action.h"

// The note lines under the command links.
inline constexpr char16_t helpLinkNote[] = u"Open user documentation.";
inline constexpr char16_t moreAboutLinkNote[] = u"Show change log, license and other information.";

// Asks the shell to open home + "\Glyphon\help.htm", whether it exists or not.
void openHelpPage(const std::u16string& pluginHome);

// Opens the change log, the licence and the read-me under home + "\Glyphon"
// that exist, each made read-only (toggled) when the host opened it, and
// brings the change log to the front.
void openMoreAboutDocuments(const std::u16string& pluginHome);

// Carries out an action with the host's plug-in home directory. True when the
// dialog ends.
bool runAboutAction(AboutAction action);
