#pragma once
// The system's en_US.UTF-8 Compose table two ways, for measuring side by
// side: converted into a Glyphon definitions file by the importer, and as
// libxkbcommon compiles it. Both get the same sequences to type: the
// <Multi_key> sequences the importer carried over, as Glyphon tokens after
// the Glyphon key and as keysyms after Multi_key.
#include <cstddef>
#include <string>
#include <vector>

#include <xkbcommon/xkbcommon.h>

struct ComposeTables {
    std::string composeFile;   // the system's table
    std::string convertedFile; // the importer's output, written into a temporary folder
    std::size_t definitionCount = 0;  // definitions in the converted file
    std::size_t composeSequences = 0; // sequence lines of the Compose file, all kinds
    std::vector<std::vector<std::u16string>> tokens;  // per carried sequence, without the Glyphon key
    std::vector<std::vector<xkb_keysym_t>> keysyms;   // per carried sequence, Multi_key first
    std::size_t keystrokes = 0;                       // of all sequences, the Glyphon key / Multi_key included
};

// Reads and converts the table once; throws when the system has none.
const ComposeTables& composeTables();
