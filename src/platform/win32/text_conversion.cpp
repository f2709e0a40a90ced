// UTF-16 ↔ UTF-8 on Windows: the system's converters with the UTF-8 code page.
#include "settings/text_conversion.h"

#include <windows.h>

#include "definitions/utf8.h"

#include <climits>

namespace {

// The system counts in int; longer text is converted in pieces that end
// between whole characters.
constexpr std::size_t largestPiece = INT_MAX / 4;

bool isContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

void appendPiece(std::string& out, std::u16string_view piece)
{
    const auto* source = reinterpret_cast<const wchar_t*>(piece.data());
    const int sourceLength = static_cast<int>(piece.size());
    const int needed = WideCharToMultiByte(CP_UTF8, 0, source, sourceLength, nullptr, 0, nullptr, nullptr);
    if (needed <= 0) {
        return;
    }
    const std::size_t start = out.size();
    out.resize(start + static_cast<std::size_t>(needed));
    const int written = WideCharToMultiByte(CP_UTF8, 0, source, sourceLength, out.data() + start, needed, nullptr, nullptr);
    out.resize(start + static_cast<std::size_t>(written > 0 ? written : 0));
}

void appendPiece(std::u16string& out, std::string_view piece)
{
    const int sourceLength = static_cast<int>(piece.size());
    const int needed = MultiByteToWideChar(CP_UTF8, 0, piece.data(), sourceLength, nullptr, 0);
    if (needed <= 0) {
        return;
    }
    const std::size_t start = out.size();
    out.resize(start + static_cast<std::size_t>(needed));
    const int written = MultiByteToWideChar(CP_UTF8, 0, piece.data(), sourceLength,
                                            reinterpret_cast<wchar_t*>(out.data() + start), needed);
    out.resize(start + static_cast<std::size_t>(written > 0 ? written : 0));
}

} // namespace

std::string toUtf8(std::u16string_view text)
{
    std::string out;
    while (!text.empty()) {
        std::size_t length = text.size() < largestPiece ? text.size() : largestPiece;
        if (length < text.size() && isHighSurrogate(text[length - 1])) {
            --length; // keep a surrogate pair together
        }
        appendPiece(out, text.substr(0, length));
        text.remove_prefix(length);
    }
    return out;
}

std::u16string fromUtf8(std::string_view text)
{
    std::u16string out;
    while (!text.empty()) {
        std::size_t length = text.size() < largestPiece ? text.size() : largestPiece;
        // Never cut a sequence: step back over at most three continuation bytes.
        for (int steps = 0; length < text.size() && steps < 3 && isContinuationByte(text[length]); ++steps) {
            --length;
        }
        appendPiece(out, text.substr(0, length));
        text.remove_prefix(length);
    }
    return out;
}

std::u16string fromCodePage(unsigned codePage, std::string_view bytes)
{
    if (codePage == CP_UTF8) {
        return fromUtf8(bytes);
    }
    const UINT page = codePage == 0 ? CP_ACP : codePage;
    const int length = static_cast<int>(bytes.size() < largestPiece ? bytes.size() : largestPiece);
    const int needed = MultiByteToWideChar(page, 0, bytes.data(), length, nullptr, 0);
    if (needed <= 0) {
        return {};
    }
    std::u16string out(static_cast<std::size_t>(needed), u'\0');
    const int written =
        MultiByteToWideChar(page, 0, bytes.data(), length, reinterpret_cast<wchar_t*>(out.data()), needed);
    out.resize(static_cast<std::size_t>(written > 0 ? written : 0));
    return out;
}
