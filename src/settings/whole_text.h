#pragma once
// Reading what a file's stream holds, whole: the configuration file, the
// definitions files and the model file all read this way before parsing.
#include <cstddef>
#include <istream>
#include <string>

// Everything the stream still holds. With expectedSize right (the file's
// size; 0 when unknown) it is read in one call, so that a large file is not
// copied again and again as a growing buffer would copy it. A read error ends
// the text; the stream's bad() tells it afterwards. Nothing is thrown.
std::string readWholeText(std::istream& stream, std::size_t expectedSize = 0);
