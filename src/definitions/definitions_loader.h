#pragma once
// Builds the definitions table from the definitions files: the default file
// from the plug-in's folder, the user file over it while user definitions are
// on, then the implicit combining rules; and sets the check mark of "User
// definitions file..." from the setting. The only writer of the table.
//
// Returns false only when the default file cannot be opened; then nothing
// changes at all. A user file that cannot be used (it cannot be opened, is
// not valid, or holds no object) switches user definitions off. Never shows
// a message.
#include <string>

bool loadDefinitions();

// The loader's steps, for a program that has no host and no settings and
// names the files itself; loadDefinitions runs exactly these.

// Reads the default definitions file and swaps its parse result in as the
// whole table. False when the file cannot be opened: nothing changes then.
bool replaceDefinitionsFromFile(const std::u16string& defaultPath);

// Empties the implicit combining rules and builds them again from the rules
// object of the definitions in force (all or nothing).
void rebuildCombiningRules();
