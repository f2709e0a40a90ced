#pragma once
// An input service that records instead of typing, for programs that drive
// the engine without a desktop (the command-line tool, benchmarks): every
// injection and every posting of characters is kept as made, and the text
// they would have typed can be read back. Pure portable code, available in
// every build.
#include <string>
#include <vector>

#include "engine/input_injection.h"

extern std::vector<std::vector<InputRecord>> recordedInput; // the injections
extern std::vector<std::u16string> recordedPosts;           // the units of each posting

// What reached the window, in order: the units posted and those of the
// Unicode key presses injected.
std::u16string recordedText();

void clearRecordedInput();
