#include "engine/joining_marks.h"

#include <algorithm>

bool isCombiningMark(char32_t codePoint)
{
    const CodePointRange* end = combiningMarkRanges + combiningMarkRangeCount;
    const CodePointRange* range = std::lower_bound(
        combiningMarkRanges, end, codePoint, [](const CodePointRange& r, char32_t c) { return r.last < c; });
    return range != end && range->first <= codePoint;
}

bool joinsPreviousCharacter(char32_t codePoint)
{
    return isCombiningMark(codePoint) || (codePoint >= 0xFE00 && codePoint <= 0xFE0F) ||
           (codePoint >= 0xE0100 && codePoint <= 0xE01EF) || (codePoint >= 0x1F3FB && codePoint <= 0x1F3FF) ||
           (codePoint >= 0xE0020 && codePoint <= 0xE007F);
}
