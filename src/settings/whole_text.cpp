#include "settings/whole_text.h"

std::string readWholeText(std::istream& stream, std::size_t expectedSize)
{
    std::string text(expectedSize, '\0');
    stream.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(stream.gcount()));
    // Text mode reads fewer characters than the bytes where lines end in
    // CR LF; a file that grew after its size was taken is read on to its end.
    char more[4096];
    while (stream.read(more, sizeof more), stream.gcount() > 0) {
        text.append(more, static_cast<std::size_t>(stream.gcount()));
    }
    return text;
}
