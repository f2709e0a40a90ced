#pragma once
// The shipped default definitions file for the side-by-side benchmark: as it
// ships, and without its emoji (the lines of names that begin with "::"),
// which is the file as it was before them. The sequences to type: every
// name of the file that is no emoji name, and every emoji name, as tokens
// after the Glyphon key.
#include <cstddef>
#include <string>
#include <vector>

struct ShippedSequences {
    std::vector<std::vector<std::u16string>> tokens;
    std::size_t keystrokes = 0; // the Glyphon key included
};

struct ShippedTables {
    std::string withEmoji;    // the shipped file
    std::string withoutEmoji; // written into a temporary folder
    ShippedSequences names;   // the names that are no emoji names
    ShippedSequences emoji;   // the emoji names
};

const ShippedTables& shippedTables();
