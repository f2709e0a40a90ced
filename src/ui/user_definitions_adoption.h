#pragma once
// Making a user definitions file in the editor and taking it into use: a new
// document filled from the shipped model file, and the question whether to
// load a saved (or closed) watched file as the user definitions file. The
// watch these commands keep, and its table of events, is in
// host/adoption_watch.h.
#include <string>

#include "host/host_types.h"

// "New user definitions file": a new, untitled document of the host, set to
// UTF-8 with byte-order mark and to JSON5, holding the model file's text, and
// watched. A host that refuses the encoding leaves the new document empty
// and unwatched; an error status of the editor ends the command with
// Scintilla::Failure, the document unwatched too. Either way an earlier
// watch stays as it was.
void newUserDefinitionsFile();

// The host saved a buffer: when it is the watched one, and the host names
// its path, the user is asked whether to adopt that file.
void onBufferSaved(BufferId bufferId);

// Asks whether to load path as the user definitions file (an empty path asks
// nothing and changes nothing); on Yes adopts it
// unless it cannot be opened or is not valid JSON (then a warning task
// dialog, "Cannot open file" or "Invalid JSON file", and nothing changes).
void offerAdoption(std::u16string path);
