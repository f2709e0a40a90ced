#pragma once
// Test output of a screen rectangle as (left, top, right, bottom).
#include "ui/dialog_placement.h"

#include <ostream>

inline void PrintTo(const ScreenRect& r, std::ostream* os)
{
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
