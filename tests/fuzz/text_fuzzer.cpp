// The text coders and the implicit combiner with arbitrary input.
// Coders: decoding UTF-8 to UTF-16 and to code points agree; the UTF-16 text
// a decoder makes is well formed, so it survives encoding and decoding again
// unchanged; any UTF-16 units (lone surrogates too) encode to UTF-8 that
// decodes and encodes back to itself.
// Combiner and matching: the input split at NUL bytes into tokens, fed to the
// combiner alone and then as a sequence through the engine with the shipped
// definitions; nothing may crash or go undefined.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "definitions/definitions_table.h"
#include "definitions/utf8.h"
#include "engine/implicit_combiner.h"
#include "engine/key_intake.h"
#include "engine/sequence_matching.h"
#include "fuzz_host.h"
#include "platform/sim/recorded_input.h"
#include "settings/text_conversion.h"

namespace {

void require(bool condition, const char* what)
{
    if (!condition) {
        std::cerr << "text fuzzer: " << what << "\n";
        std::abort();
    }
}

void checkCoders(std::string_view bytes)
{
    const std::u16string units = utf8ToUtf16(bytes);
    std::u16string fromCodePoints;
    for (const char32_t codePoint : utf8ToCodePoints(bytes)) appendUtf16(fromCodePoints, codePoint);
    require(units == fromCodePoints, "the two UTF-8 decoders disagree");
    const std::string encoded = toUtf8(units);
    require(utf8ToUtf16(encoded) == units, "decoded text does not survive encoding");
    require(fromUtf8(encoded) == units, "the platform's decoder disagrees on well-formed UTF-8");

    std::u16string raw(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < raw.size(); ++i) {
        raw[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                       static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    }
    const std::string rawEncoded = toUtf8(raw);
    std::string reencoded;
    for (const char32_t codePoint : utf8ToCodePoints(rawEncoded)) appendUtf8(reencoded, codePoint);
    require(reencoded == rawEncoded, "encoded UTF-16 is not well-formed UTF-8");
}

std::vector<std::u16string> tokensOf(std::string_view bytes)
{
    std::vector<std::u16string> tokens;
    std::size_t start = 0;
    while (start <= bytes.size() && tokens.size() < 64) {
        const std::size_t end = std::min(bytes.find('\0', start), bytes.size());
        tokens.push_back(utf8ToUtf16(bytes.substr(start, end - start)));
        start = end + 1;
    }
    return tokens;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    useShippedDefinitions();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkCoders(bytes);

    const std::vector<std::u16string> tokens = tokensOf(bytes);
    resetCombiner();
    for (const std::u16string& token : tokens) {
        if (combineToken(token) != CombinerStatus::open) break;
    }
    (void)combinedText();

    clearRecordedInput();
    resetEngine();
    pressGlyphonKey();
    for (const std::u16string& token : tokens) {
        if (!sequenceActive) pressGlyphonKey();
        processToken(token);
    }
    if (sequenceActive) pressGlyphonKey();
    (void)recordedText();
    return 0;
}
