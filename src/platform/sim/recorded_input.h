#pragma once
// An injection service that records instead of typing, for programs that
// drive the engine without a desktop (the command-line tool, benchmarks):
// every call is kept as made, and the text it would have typed can be read
// back. Pure portable code, available in every build.
#include <string>
#include <vector>

#include "engine/input_injection.h"

extern std::vector<std::vector<InputRecord>> recordedInput;

// The units of the Unicode key presses recorded, in order.
std::u16string recordedText();

void clearRecordedInput();
