#pragma once
// The order in which the help page lists sequences: as a person reads them.
// Keys are compared one by one, a run of digit keys as one number
// ("( 2 )" before "( 1 9 )"), letters without regard to case first
// ("a e" before "A E" before "b"), and then byte by byte.
#include <string_view>

// a and b: sequences as the page writes them, keys separated by spaces.
bool sequenceBefore(std::string_view a, std::string_view b);
