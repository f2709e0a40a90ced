#pragma once
// Every allocation through the C++ operator new in this program is counted,
// so that a key press can be held to none.
#include <cstddef>

std::size_t allocationCount();
