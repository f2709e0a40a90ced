// NFC and NFD off Windows, through utf8proc, behaving as the system's NormalizeString
// does: text holding an unpaired surrogate or a noncharacter cannot be
// normalised (failure), and the first call answers an estimate that may
// exceed the final length.
#include "engine/normalization.h"

#include "definitions/utf8.h"

#include <string>
#include <vector>

#include <utf8proc.h>

namespace {

// U+FDD0 to U+FDEF, and the last two code points of every plane.
bool isNoncharacter(utf8proc_int32_t codePoint)
{
    return (codePoint >= 0xFDD0 && codePoint <= 0xFDEF) || (codePoint & 0xFFFE) == 0xFFFE;
}

// UTF-16 to code points; false when a surrogate unit is not part of a pair
// or a character is a noncharacter.
bool toCodePoints(const char16_t* source, int length, std::vector<utf8proc_int32_t>& codePoints)
{
    for (int i = 0; i < length; ++i) {
        const char16_t unit = source[i];
        if (isHighSurrogate(unit) && i + 1 < length && isLowSurrogate(source[i + 1])) {
            codePoints.push_back(static_cast<utf8proc_int32_t>(surrogatePairCodePoint(unit, source[i + 1])));
            ++i;
        } else if (isSurrogate(unit)) {
            return false;
        } else {
            codePoints.push_back(unit);
        }
        if (isNoncharacter(codePoints.back())) {
            return false;
        }
    }
    return true;
}

// The working storage of a normalisation, kept from call to call: once it
// has grown, normalising allocates nothing (a sequence's text is normalised
// at every key while it is shown).
struct Workspace {
    std::vector<utf8proc_int32_t> codePoints;
    std::string utf8;
    std::vector<utf8proc_int32_t> buffer;
    std::u16string result;
};

bool normalize(const char16_t* source, int length, bool compose, Workspace& work)
{
    std::vector<utf8proc_int32_t>& codePoints = work.codePoints;
    codePoints.clear();
    if (!toCodePoints(source, length, codePoints)) {
        return false;
    }
    // utf8proc decomposes and reorders UTF-8 with an explicit length (U+0000 included).
    std::string& utf8 = work.utf8;
    utf8.clear();
    for (const utf8proc_int32_t codePoint : codePoints) {
        utf8proc_uint8_t bytes[4];
        utf8.append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(utf8proc_encode_char(codePoint, bytes)));
    }
    const auto options = static_cast<utf8proc_option_t>(UTF8PROC_STABLE | (compose ? UTF8PROC_COMPOSE : UTF8PROC_DECOMPOSE));
    const auto* input = reinterpret_cast<const utf8proc_uint8_t*>(utf8.data());
    const auto inputLength = static_cast<utf8proc_ssize_t>(utf8.size());
    const utf8proc_ssize_t needed = utf8proc_decompose(input, inputLength, nullptr, 0, options);
    if (needed < 0) {
        return false;
    }
    std::vector<utf8proc_int32_t>& buffer = work.buffer;
    buffer.resize(static_cast<std::size_t>(needed) + 1);
    const utf8proc_ssize_t decomposed = utf8proc_decompose(input, inputLength, buffer.data(), needed, options);
    if (decomposed < 0 || decomposed > needed) {
        return false;
    }
    const utf8proc_ssize_t composed = utf8proc_normalize_utf32(buffer.data(), decomposed, options);
    if (composed < 0) {
        return false;
    }
    std::u16string& result = work.result;
    result.clear();
    for (utf8proc_ssize_t i = 0; i < composed; ++i) {
        appendUtf16(result, static_cast<char32_t>(buffer[static_cast<std::size_t>(i)]));
    }
    return true;
}

int normalizeTo(bool compose, const char16_t* source, int sourceLength, char16_t* destination,
                int destinationLength)
{
    if (source == nullptr || sourceLength <= 0) {
        return 0;
    }
    thread_local Workspace work;
    if (!normalize(source, sourceLength, compose, work)) {
        return 0;
    }
    const std::u16string& result = work.result;
    const int needed = static_cast<int>(result.size());
    if (destinationLength == 0) {
        // Like the system, answer a generous estimate rather than the exact size.
        return needed > sourceLength * 3 ? needed : sourceLength * 3;
    }
    if (destination == nullptr || destinationLength < needed) {
        return -needed;
    }
    result.copy(destination, result.size());
    return needed;
}

} // namespace

int normalizeNfc(const char16_t* source, int sourceLength, char16_t* destination, int destinationLength)
{
    return normalizeTo(true, source, sourceLength, destination, destinationLength);
}

int normalizeNfd(const char16_t* source, int sourceLength, char16_t* destination, int destinationLength)
{
    return normalizeTo(false, source, sourceLength, destination, destinationLength);
}
