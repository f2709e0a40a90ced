// UTF-16 ↔ UTF-8 off Windows, with the results of the system's converters.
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
