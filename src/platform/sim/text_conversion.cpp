// UTF-16 ↔ UTF-8 off Windows, with the results of the system's converters;
// the simulated system's ANSI code page is Windows-1252.
#include "settings/text_conversion.h"

#include "definitions/utf8.h"

std::string toUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    appendUtf8(out, text);
    return out;
}

std::u16string fromUtf8(std::string_view text)
{
    return utf8ToUtf16(text);
}

namespace {

// Windows-1252's bytes 0x80 to 0x9F; the unmapped five as the system maps them (to C1 controls).
constexpr char16_t windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

std::u16string fromCodePage(unsigned codePage, std::string_view bytes)
{
    if (codePage == 65001) {
        return fromUtf8(bytes);
    }
    std::u16string out;
    out.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        out += value >= 0x80 && value < 0xA0 ? windows1252High[value - 0x80] : static_cast<char16_t>(value);
    }
    return out;
}
