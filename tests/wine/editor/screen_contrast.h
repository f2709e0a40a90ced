#pragma once
// How readable a window is as the screen shows it: its pixels are read back
// from the screen, the background is the colour most of them have, and every
// line of text (a run of pixel rows that hold other colours) is measured by
// the contrast ratio between the background and the line's strongest colour,
// as the web's accessibility guidelines define it (1 to 21; 4.5 is their
// minimum for body text).
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgb; // 0xRRGGBB, row by row
};

struct TextLine {
    int top;
    int bottom;
    std::uint32_t strongest; // the colour farthest from the background in luminance
    double contrast;
};

struct Readability {
    std::uint32_t background;
    double backgroundLuminance; // 0 black to 1 white
    std::vector<TextLine> lines;
    std::string describe() const;
};

// The pure measurement, on pixels already read.
double relativeLuminance(std::uint32_t rgb);
double contrastRatio(std::uint32_t first, std::uint32_t second);
Readability measureReadability(const Pixels& pixels);

// The pixels of a window's rectangle on the screen, without the given share
// of its width on the left (a command link's arrow sits there).
Pixels screenPixels(HWND window, double skipLeft = 0.0);
