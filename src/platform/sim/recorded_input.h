#pragma once
// An input service that records instead of typing, for programs that drive
// the engine without a desktop (the command-line tool, benchmarks): no window
// has the focus, so every text is injected; every injection is kept as made,
// and the text it would have typed can be read back. Pure portable code, available in
// every build.
#include <string>
#include <vector>

#include "engine/input_injection.h"

extern std::vector<std::vector<InputRecord>> recordedInput; // the injections

// What would have reached the window, in order: the units of the Unicode
// key presses injected.
std::u16string recordedText();

void clearRecordedInput();
