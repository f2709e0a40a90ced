#pragma once
// The command functions of the plug-in's menu items, as the host calls them.
// Each holds the busy flag for its whole run, binds the editor layer to the
// current view, then runs its command; an exception ends it at the host's
// door (host/door/host_boundary.h) with the busy flag cleared and its text shown.
// None looks at the busy flag before it starts.

void menuEnabled();
void menuGlyphonKey();
void menuUserDefinitionsFile();
void menuNewUserDefinitionsFile();
void menuHelpAbout();
void menuCharacterLookup();
void menuShowSequences();

// Puts the five command functions into their slots of the menu table.
void fillMenuCommands();
