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
bool loadDefinitions();
