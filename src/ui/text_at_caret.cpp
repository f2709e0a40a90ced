#include "ui/text_at_caret.h"

#include "engine/character_extent.h"
#include "host/editor_call.h"
#include "host/editor_messages.h"
#include "settings/text_conversion.h"

#include <algorithm>

namespace {

// The most bytes one UTF-16 unit takes in any code page the editor uses
// (three in UTF-8), and the most a character as the user sees it is read
// with (a flag of tags, a family of joined emoji).
constexpr std::intptr_t bytesPerUnit = 3;
constexpr std::intptr_t characterBytesRead = 256;

std::string bytesBetween(std::intptr_t start, std::intptr_t end)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(end - start));
    for (std::intptr_t position = start; position < end; ++position) {
        bytes += static_cast<char>(host.sci.call(SCI_GETCHARAT, static_cast<std::uintptr_t>(position), 0));
    }
    return bytes;
}

} // namespace

TextAtCaret readTextAtCaret()
{
    const auto codePage = static_cast<unsigned>(host.sci.call(SCI_GETCODEPAGE, 0, 0));
    const auto main = static_cast<std::uintptr_t>(host.sci.call(SCI_GETMAINSELECTION, 0, 0));
    const std::intptr_t start = host.sci.call(SCI_GETSELECTIONNSTART, main, 0);
    const std::intptr_t end = host.sci.call(SCI_GETSELECTIONNEND, main, 0);
    TextAtCaret found;
    if (start < end) {
        if (end - start > static_cast<std::intptr_t>(selectionUnitsLooked) * bytesPerUnit) {
            found.kind = CaretText::selectionTooLong;
            return found;
        }
        found.text = fromCodePage(codePage, bytesBetween(start, end));
        found.kind = found.text.size() > selectionUnitsLooked ? CaretText::selectionTooLong : CaretText::selection;
        if (found.kind == CaretText::selectionTooLong) found.text.clear();
        return found;
    }
    const std::intptr_t caret = host.sci.call(SCI_GETSELECTIONNCARET, main, 0);
    const std::intptr_t length = host.sci.call(SCI_GETLENGTH, 0, 0);
    if (caret >= length) {
        return found; // no character
    }
    const std::string bytes = bytesBetween(caret, std::min(length, caret + characterBytesRead));
    if (bytes[0] == '\r' || bytes[0] == '\n') {
        found.kind = CaretText::lineBreak;
        return found;
    }
    const std::u16string text = fromCodePage(codePage, bytes);
    found.kind = CaretText::character;
    found.text = std::u16string(firstCharacter(text));
    return found;
}
