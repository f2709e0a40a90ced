#include "screen_contrast.h"

#include <cmath>
#include <cstdio>
#include <map>

namespace {

int channel(std::uint32_t rgb, int shift) { return static_cast<int>((rgb >> shift) & 0xFF); }

bool differs(std::uint32_t pixel, std::uint32_t background)
{
    for (const int shift : {0, 8, 16}) {
        if (std::abs(channel(pixel, shift) - channel(background, shift)) > 24) return true;
    }
    return false;
}

} // namespace

double relativeLuminance(std::uint32_t rgb)
{
    auto linear = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(channel(rgb, 16)) + 0.7152 * linear(channel(rgb, 8)) + 0.0722 * linear(channel(rgb, 0));
}

double contrastRatio(std::uint32_t first, std::uint32_t second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Readability measureReadability(const Pixels& pixels)
{
    std::map<std::uint32_t, int> counts;
    for (const std::uint32_t pixel : pixels.rgb) ++counts[pixel];
    Readability result{};
    int most = 0;
    for (const auto& [colour, count] : counts) {
        if (count > most) {
            most = count;
            result.background = colour;
        }
    }
    result.backgroundLuminance = relativeLuminance(result.background);
    TextLine line{-1, -1, result.background, 1.0};
    for (int y = 0; y <= pixels.height; ++y) {
        bool text = false;
        for (int x = 0; y < pixels.height && x < pixels.width; ++x) {
            const std::uint32_t pixel = pixels.rgb[static_cast<std::size_t>(y * pixels.width + x)];
            if (!differs(pixel, result.background)) continue;
            text = true;
            if (line.top < 0) line.top = y;
            const double contrast = contrastRatio(pixel, result.background);
            if (contrast > line.contrast) {
                line.contrast = contrast;
                line.strongest = pixel;
            }
        }
        if (!text && line.top >= 0) {
            line.bottom = y;
            result.lines.push_back(line);
            line = TextLine{-1, -1, result.background, 1.0};
        }
    }
    return result;
}

std::string Readability::describe() const
{
    char text[128];
    std::snprintf(text, sizeof text, "background #%06X (luminance %.2f);", background, backgroundLuminance);
    std::string out = text;
    for (const TextLine& line : lines) {
        std::snprintf(text, sizeof text, " rows %d-%d strongest #%06X contrast %.1f;", line.top, line.bottom,
                      line.strongest, line.contrast);
        out += text;
    }
    return out;
}

Pixels screenPixels(HWND window, double skipLeft)
{
    RECT rect;
    GetWindowRect(window, &rect);
    rect.left += static_cast<LONG>((rect.right - rect.left) * skipLeft);
    Pixels pixels;
    pixels.width = rect.right - rect.left;
    pixels.height = rect.bottom - rect.top;
    if (pixels.width <= 0 || pixels.height <= 0) return pixels;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = pixels.width;
    info.bmiHeader.biHeight = -pixels.height; // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, pixels.width, pixels.height, screen, rect.left, rect.top, SRCCOPY);
    GdiFlush();
    const auto* source = static_cast<const std::uint32_t*>(bits);
    pixels.rgb.assign(source, source + static_cast<std::size_t>(pixels.width) * pixels.height);
    for (std::uint32_t& pixel : pixels.rgb) pixel &= 0xFFFFFF;
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}
