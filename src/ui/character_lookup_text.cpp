#include "ui/character_lookup_text.h"

#include "definitions/utf8.h"
#include "engine/sequence_notation.h"
#include "engine/token_names.h"

#include <cstddef>

namespace {

bool isControl(char32_t c) { return c < 0x20 || c == 0x7F; }

std::vector<char32_t> codePointsOf(const std::u16string& text)
{
    std::string utf8;
    appendUtf8(utf8, text);
    const std::u32string codePoints = utf8ToCodePoints(utf8);
    return {codePoints.begin(), codePoints.end()};
}

std::u16string ascii(const char* text) { return std::u16string(text, text + std::char_traits<char>::length(text)); }

std::u16string codePointsLabel(const std::vector<char32_t>& codePoints)
{
    std::u16string label;
    for (const char32_t c : codePoints) {
        if (!label.empty()) label += u' ';
        label += codePointLabel(c);
    }
    return label;
}

// The text itself where it shows; a control character is named instead.
std::u16string shownText(const std::u16string& text, const std::vector<char32_t>& codePoints)
{
    if (codePoints.size() == 1 && codePoints[0] == u'\t') return u"a tab";
    for (const char32_t c : codePoints) {
        if (isControl(c)) return u"a control character";
    }
    return text;
}

const char16_t* kindLabel(WayKind kind)
{
    switch (kind) {
    case WayKind::definition:
        return u"definition";
    case WayKind::marksFirst:
        return u"combined, mark first";
    case WayKind::letterFirst:
        return u"combined, letter first";
    case WayKind::characterReference:
        return u"character reference";
    case WayKind::codePoint:
        return u"code point";
    }
    return u"";
}

void appendWays(std::u16string& content, const std::vector<WayToType>& ways)
{
    for (const WayToType& way : ways) {
        content += u"    " + tokensAsTyped(way.tokens) + u"    (" + kindLabel(way.kind) + u")\n";
    }
}

} // namespace

std::u16string tokensAsTyped(const Tokens& tokens)
{
    std::u16string out;
    for (const std::u16string& token : tokens) appendTokenAsShown(out, token);
    return out;
}

LookupDialogText lookupDialogText(const TextAtCaret& found, const LookupAnswer& answer)
{
    LookupDialogText text;
    switch (found.kind) {
    case CaretText::selectionTooLong:
        text.mainInstruction = u"The selection is too long to look up.";
        text.content = u"Select at most " + ascii(std::to_string(selectionUnitsLooked).c_str()) +
                       u" UTF-16 code units, or place the caret before a character without selecting anything.";
        return text;
    case CaretText::lineBreak:
        text.mainInstruction = u"A line break";
        text.content = u"The caret stands at the end of a line: the Enter key types a line break.";
        return text;
    case CaretText::noCharacter:
        text.mainInstruction = u"There is no character at the caret.";
        text.content = u"Place the caret before a character, or select a text, and look again.";
        return text;
    case CaretText::character:
    case CaretText::selection:
        break;
    }
    text.offersHelpPage = true;
    text.mainInstruction = shownText(answer.text, answer.codePoints) + u"    " + codePointsLabel(answer.codePoints);
    std::u16string& content = text.content;
    if (!answer.ways.empty()) {
        content += u"Press the Glyphon key, then type:\n";
        appendWays(content, answer.ways);
    } else if (!answer.characters.empty()) {
        content += u"No single sequence types this text: type its characters one by one.\n";
        for (const CharacterWays& character : answer.characters) {
            const std::vector<char32_t> codePoints = codePointsOf(character.text);
            content += u"\n" + shownText(character.text, codePoints) + u"    " + codePointsLabel(codePoints) + u"\n";
            if (character.ways.empty()) content += u"    no sequence types it\n";
            appendWays(content, character.ways);
        }
    } else {
        content += u"No sequence types it with the definitions in force.\n";
    }
    if (answer.holdsUntypedControl) {
        content += u"\nThe editor does not take this character from the keyboard in its default settings.\n";
    }
    while (!content.empty() && content.back() == u'\n') content.pop_back();
    return text;
}
