#pragma once
// Turns the sequences of a Compose file into Glyphon definitions. Only
// sequences that begin with <Multi_key> are compose-key sequences; the
// Glyphon key takes Multi_key's place, and each further keysym becomes the
// token its key types. What cannot be carried over is reported, kind by
// kind, with a count and the first few examples.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "import/compose_reader.h"

struct CarriedDefinition {
    std::string value;  // UTF-8
    ComposePlace place; // the line it comes from
};

struct ComposeImport {
    std::map<std::string, CarriedDefinition> definitions; // by name, byte by byte
    std::size_t multiKeySequences = 0;                    // sequence lines that begin with <Multi_key>
    std::vector<std::string> report;                      // one line per kind that occurred
    bool everythingCarried = true;                        // every <Multi_key> sequence is in the definitions
};

ComposeImport importComposeSequences(const ComposeReading& reading);

// Text for a comment line of the output: well-formed UTF-8 without line
// breaks or other control characters (each becomes U+FFFD).
std::string printableInComment(const std::string& text);
