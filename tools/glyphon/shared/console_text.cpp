#include "shared/console_text.h"

#include "definitions/utf8.h"

namespace {

// How many bytes a well-formed sequence that begins with this byte has; 0 for
// a byte that begins none (a continuation byte, C0, C1, F5 to FF).
std::size_t sequenceLength(unsigned char lead)
{
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Where an unfinished sequence at the end of text begins (text.size() when
// there is none). A lead byte always starts a sequence of its own, so the
// text before it converts the same way whatever follows.
std::size_t unfinishedTail(const std::string& text)
{
    const std::size_t size = text.size();
    for (std::size_t back = 1; back <= 3 && back <= size; ++back) {
        const auto byte = static_cast<unsigned char>(text[size - back]);
        if ((byte & 0xC0) == 0x80) continue; // a continuation byte: look further back
        const std::size_t length = sequenceLength(byte);
        return length > back ? size - back : size;
    }
    return size;
}

} // namespace

std::u16string ConsoleOutputText::convert(std::string_view bytes)
{
    held.append(bytes);
    const std::size_t tail = unfinishedTail(held);
    std::u16string units = utf8ToUtf16(held.data(), tail);
    held.erase(0, tail);
    return units;
}

std::u16string ConsoleOutputText::finish()
{
    std::u16string units = utf8ToUtf16(held);
    held.clear();
    return units;
}

std::string ConsoleInputText::convert(std::u16string_view units)
{
    std::string text;
    if (inputEnded) return text;
    std::u16string line = held;
    held.clear();
    for (const char16_t unit : units) {
        if (atLineStart && unit == u'\x1A') {
            inputEnded = true;
            line.clear();
            break;
        }
        atLineStart = unit == u'\n';
        line += unit;
        if (atLineStart) {
            appendUtf8(text, line);
            line.clear();
        }
    }
    if (!line.empty() && isHighSurrogate(line.back())) {
        held = line.back();
        line.pop_back();
    }
    appendUtf8(text, line);
    return text;
}

std::string ConsoleInputText::finish()
{
    std::string text;
    if (!inputEnded) appendUtf8(text, held);
    held.clear();
    return text;
}
