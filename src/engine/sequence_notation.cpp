#include "engine/sequence_notation.h"

#include "definitions/hex_digits.h"
#include "definitions/utf8.h"

#include <cstdint>

namespace {

// Length of the well-formed UTF-8 sequence at text[i], or 0 when the byte
// there begins none.
std::size_t wellFormedLength(std::string_view text, std::size_t i)
{
    char32_t ignored = 0;
    return decodeUtf8At(text, i, ignored);
}

// Characters before byte offset i; the text before i is well-formed UTF-8.
std::size_t columnOf(std::string_view text, std::size_t i)
{
    std::size_t column = 1;
    for (std::size_t k = 0; k < i; ++k) {
        if ((static_cast<unsigned char>(text[k]) & 0xC0) != 0x80) ++column;
    }
    return column;
}

ParsedSequence failure(std::string_view text, std::size_t at, std::string message)
{
    ParsedSequence result;
    result.ok = false;
    result.error = {columnOf(text, at), std::move(message)};
    return result;
}

} // namespace

ParsedSequence parseSequence(std::string_view text)
{
    // Invalid UTF-8 first, so the messages below can quote the text safely.
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = wellFormedLength(text, i);
        if (length == 0) {
            return failure(text, i, "invalid UTF-8 (byte 0x" + hexText(static_cast<unsigned char>(text[i]), 2) + ")");
        }
        i += length;
    }

    ParsedSequence result;
    if (text.empty()) return result;
    if (text.front() == ' ') return failure(text, 0, "a space before the first token");

    std::u16string token;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == ' ') {
            if (i + 1 == text.size()) return failure(text, i, "a space after the last token");
            if (text[i + 1] == ' ') return failure(text, i + 1, "two spaces in a row (tokens are separated by one space)");
            result.tokens.push_back(std::move(token));
            token.clear();
            ++i;
            continue;
        }
        if (c != '\\') {
            char32_t character = 0;
            i += decodeUtf8At(text, i, character);
            appendUtf16(token, character);
            continue;
        }
        // An escape.
        if (i + 1 == text.size() || text[i + 1] == ' ') {
            return failure(text, i, "a lone backslash (write \\\\ for a backslash)");
        }
        const char kind = text[i + 1];
        switch (kind) {
        case 's': token += u' '; i += 2; continue;
        case '\\': token += u'\\'; i += 2; continue;
        case 'r': token += u'\r'; i += 2; continue;
        case 't': token += u'\t'; i += 2; continue;
        case 'e': token += char16_t{0x1B}; i += 2; continue;
        case 'b': token += char16_t{0x08}; i += 2; continue;
        case 'u': break;
        default: {
            const std::size_t length = wellFormedLength(text, i + 1);
            return failure(text, i, "unknown escape \\" + std::string(text.substr(i + 1, length)));
        }
        }
        // \u{HEX}
        const std::size_t open = i + 2;
        std::size_t close = open + 1;
        std::uint32_t value = 0;
        bool tooLarge = false;
        if (open < text.size() && text[open] == '{') {
            while (close < text.size() && hexDigitValue(text[close]) >= 0) {
                value = value * 16 + static_cast<std::uint32_t>(hexDigitValue(text[close]));
                if (value > 0x10FFFF) {
                    tooLarge = true;
                    value = 0x110000; // keeps the number from wrapping; the escape is refused anyway
                }
                ++close;
            }
        }
        if (open >= text.size() || text[open] != '{' || close == open + 1 || close >= text.size() || text[close] != '}') {
            return failure(text, i, "\\u must be followed by {HEX}, a code point in hexadecimal digits");
        }
        const std::string escape(text.substr(i, close + 1 - i));
        if (tooLarge) return failure(text, i, escape + " is beyond U+10FFFF, the last code point");
        if (isSurrogate(value)) return failure(text, i, escape + " is a surrogate, not a character");
        appendUtf16(token, value);
        i = close + 1;
    }
    result.tokens.push_back(std::move(token));
    return result;
}

bool isBracketedKeyName(const std::u16string& token)
{
    return token.size() >= 3 && token.front() == u'[' && token.back() == u']';
}

namespace {

// The notation's one rule for a character: an escape (its ASCII characters
// and their count) or, with a count of 0, the character as it is.
struct NotationEscape {
    char text[4 + longestHexDigits] = {}; // at most \u{, eight digits and }
    std::size_t length = 0;
};

char namedEscape(char32_t c)
{
    switch (c) {
    case U' ': return 's';
    case U'\\': return '\\';
    case U'\r': return 'r';
    case U'\t': return 't';
    case 0x1B: return 'e';
    case 0x08: return 'b';
    default: return '\0';
    }
}

// C0, DEL and C1: shown only by their escapes.
constexpr bool isControlCharacter(char32_t c) { return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0); }

NotationEscape notationEscape(char32_t c)
{
    NotationEscape escape;
    const auto put = [&](char a) { escape.text[escape.length++] = a; };
    if (const char named = namedEscape(c)) {
        put('\\');
        put(named);
    } else if (isControlCharacter(c)) {
        char digits[longestHexDigits];
        const std::size_t count = writeHexDigits(c, digits);
        put('\\');
        put('u');
        put('{');
        for (std::size_t i = 0; i < count; ++i) put(digits[i]);
        put('}');
    }
    return escape;
}

} // namespace

std::string tokenNotation(std::string_view token)
{
    std::string out;
    for (const char32_t c : utf8ToCodePoints(token)) {
        const NotationEscape escape = notationEscape(c);
        if (escape.length == 0) {
            appendUtf8(out, c);
        } else {
            out.append(escape.text, escape.length);
        }
    }
    return out;
}

void appendTypedTextAsShown(std::u16string& out, std::u16string_view text)
{
    for (const char16_t unit : text) {
        const NotationEscape escape = isControlCharacter(unit) ? notationEscape(unit) : NotationEscape{};
        if (escape.length == 0) {
            out += unit;
        } else {
            for (std::size_t k = 0; k < escape.length; ++k) out += static_cast<char16_t>(escape.text[k]);
        }
    }
}

void appendTokenAsShown(std::u16string& out, std::u16string_view token)
{
    if (!out.empty()) out += u' ';
    if (token == u"\r") {
        out += u"Enter";
        return;
    }
    for (std::size_t i = 0; i < token.size(); ++i) {
        char32_t c = token[i];
        if (isHighSurrogate(c) && i + 1 < token.size() && isLowSurrogate(token[i + 1])) {
            c = surrogatePairCodePoint(c, token[++i]);
        } else if (isSurrogate(c)) {
            c = 0xFFFD;
        }
        const NotationEscape escape = notationEscape(c);
        if (escape.length == 0) {
            appendUtf16(out, c);
        } else {
            // One unit at a time: append from a range of another type builds a temporary.
            for (std::size_t k = 0; k < escape.length; ++k) out += static_cast<char16_t>(escape.text[k]);
        }
    }
}

std::vector<ByteSpan> keyNameSpans(std::string_view name)
{
    constexpr std::size_t longestKeyName = 31; // characters between the brackets
    std::vector<ByteSpan> spans;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] != '[') continue;
        std::size_t characters = 0;
        std::size_t k = i + 1;
        for (; k < name.size() && name[k] != '[' && name[k] != ']' && characters <= longestKeyName; ++k) {
            if ((static_cast<unsigned char>(name[k]) & 0xC0) != 0x80) ++characters;
        }
        if (k < name.size() && name[k] == ']' && characters >= 1 && characters <= longestKeyName) {
            spans.push_back({i, k + 1});
            i = k;
        }
    }
    return spans;
}

std::string sequenceNotation(std::string_view name)
{
    std::string out;
    const std::vector<ByteSpan> spans = keyNameSpans(name);
    auto span = spans.begin();
    for (std::size_t i = 0; i < name.size();) {
        if (!out.empty()) out += ' ';
        std::size_t end;
        if (span != spans.end() && span->begin == i) {
            end = span->end;
            ++span;
        } else {
            const std::size_t length = wellFormedLength(name, i);
            end = i + (length == 0 ? 1 : length);
        }
        out += tokenNotation(name.substr(i, end - i));
        i = end;
    }
    return out;
}
