#include "ui/dialog_placement.h"

#include <algorithm>

ScreenRect placeDialog(const ScreenRect& reference, const ScreenRect& window, const ScreenRect& work)
{
    // Sums of two coordinates may leave the 32-bit range; the halves never do.
    const auto half = [](std::int64_t difference) { return static_cast<std::int32_t>(difference / 2); };
    const std::int32_t dx = half(std::int64_t{reference.left} + reference.right - window.left - window.right);
    const std::int32_t dy = half(std::int64_t{reference.top} + reference.bottom - window.top - window.bottom);
    const std::int32_t left = window.left + dx;
    const std::int32_t top = window.top + dy;

    const std::int32_t width = std::min(window.right - window.left, work.right - work.left);
    const std::int32_t height = std::min(window.bottom - window.top, work.bottom - work.top);
    const std::int32_t fittedLeft = std::max(work.left, std::min(left, work.right - width));
    const std::int32_t fittedTop = std::max(work.top, std::min(top, work.bottom - height));
    return {fittedLeft, fittedTop, fittedLeft + width, fittedTop + height};
}
