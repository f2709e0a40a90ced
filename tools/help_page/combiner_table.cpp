#include "combiner_table.h"

#include "definitions/utf8.h"
#include "engine/sequence_notation.h"
#include "shared/text_utf8.h"

#include <algorithm>

namespace {

// A base that the US layout types: printable ASCII.
bool typedByUsLayout(char32_t c) { return c >= 0x21 && c <= 0x7E; }

char32_t lowerAscii(char32_t c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

} // namespace

std::vector<CombinerRow> combinerRows(const UnicodeCharacters& characters,
                                      const std::map<char32_t, std::vector<Tokens>>& keysForMark,
                                      const TypesExactly& typesExactly)
{
    std::vector<CombinerRow> rows;
    for (const char32_t character : characters.decomposableCharacters()) {
        const std::u32string parts = characters.canonicalDecomposition(character);
        if (parts.size() < 2 || !typedByUsLayout(parts[0])) continue;
        std::u16string text;
        appendUtf16(text, character);
        const CombinerWays ways = combinerWays(text, parts, keysForMark, typesExactly);
        CombinerRow row;
        row.character = character;
        row.marksFirst = ways.marksFirst;
        row.letterFirst = ways.letterFirst;
        if (!row.marksFirst.empty() || !row.letterFirst.empty()) rows.push_back(std::move(row));
    }
    std::stable_sort(rows.begin(), rows.end(), [&](const CombinerRow& a, const CombinerRow& b) {
        const char32_t baseA = characters.canonicalDecomposition(a.character)[0];
        const char32_t baseB = characters.canonicalDecomposition(b.character)[0];
        if (lowerAscii(baseA) != lowerAscii(baseB)) return lowerAscii(baseA) < lowerAscii(baseB);
        if (baseA != baseB) return baseA > baseB; // the small letter first
        return a.character < b.character;
    });
    return rows;
}

std::string tokensAsShown(const Tokens& tokens)
{
    std::u16string shown;
    for (const std::u16string& token : tokens) appendTokenAsShown(shown, token);
    return utf16ToUtf8(shown);
}
