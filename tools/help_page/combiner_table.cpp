#include "combiner_table.h"

#include "definitions/utf8.h"
#include "notation/sequence_notation.h"
#include "shared/text_utf8.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace {

// A base that the US layout types: printable ASCII.
bool typedByUsLayout(char32_t c) { return c >= 0x21 && c <= 0x7E; }

std::u16string unitOf(char32_t c) { return std::u16string(1, static_cast<char16_t>(c)); }

std::u16string utf16Of(char32_t c)
{
    std::u16string text;
    appendUtf16(text, c);
    return text;
}

// More arrangements than this for one character are not tried (a character
// of four marks with several keys each would give thousands).
constexpr std::size_t arrangementsTried = 2000;

// The first arrangement that types the character: the choice of keys varies
// slowest, the order of the marks fastest. compose puts one arrangement's
// mark keys (in typing order) and the base together.
Tokens firstThatTypes(char32_t character, const std::vector<const std::vector<Tokens>*>& options,
                      const std::function<Tokens(const Tokens& markKeys)>& compose, const TypesExactly& typesExactly)
{
    const std::size_t marks = options.size();
    std::vector<std::size_t> choice(marks, 0);
    const std::u16string expected = utf16Of(character);
    std::size_t tried = 0;
    while (true) {
        std::vector<std::size_t> order(marks);
        std::iota(order.begin(), order.end(), 0);
        do {
            Tokens markKeys;
            for (const std::size_t m : order) {
                const Tokens& keys = (*options[m])[choice[m]];
                markKeys.insert(markKeys.end(), keys.begin(), keys.end());
            }
            const Tokens tokens = compose(markKeys);
            if (typesExactly(tokens, expected)) return tokens;
            if (++tried >= arrangementsTried) return {};
        } while (std::next_permutation(order.begin(), order.end()));
        // The next choice of keys, the last mark's keys changing first.
        std::size_t m = marks;
        while (m > 0) {
            --m;
            if (++choice[m] < options[m]->size()) break;
            choice[m] = 0;
            if (m == 0) return {};
        }
    }
}

char32_t lowerAscii(char32_t c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

} // namespace

std::map<char32_t, std::vector<Tokens>> keysForMarks(const std::map<std::u16string, CombiningRule>& rules,
                                                     const std::vector<std::u16string>& ruleOrder)
{
    std::vector<std::u16string> order;
    std::set<std::u16string> seen;
    for (const std::u16string& key : ruleOrder) {
        if (rules.count(key) && seen.insert(key).second) order.push_back(key);
    }
    for (const auto& [key, rule] : rules) {
        if (seen.insert(key).second) order.push_back(key);
    }
    std::map<char32_t, std::vector<Tokens>> keys;
    const auto add = [&](std::uint32_t mark, Tokens tokens) {
        std::vector<Tokens>& list = keys[static_cast<char32_t>(mark)];
        if (std::find(list.begin(), list.end(), tokens) == list.end()) list.push_back(std::move(tokens));
    };
    for (const std::u16string& key : order) {
        if (rules.at(key).plain != 0) add(rules.at(key).plain, {key});
    }
    for (const std::u16string& key : order) {
        const CombiningRule& rule = rules.at(key);
        if (rule.plain != 0 && rule.repeated != 0) add(rule.repeated, {key, key});
    }
    for (const std::u16string& key : order) {
        const CombiningRule& rule = rules.at(key);
        if (rule.afterDown > 1) add(rule.afterDown, {u"[Down]", key});
    }
    for (const std::u16string& key : order) {
        const CombiningRule& rule = rules.at(key);
        if (rule.afterUp > 1) add(rule.afterUp, {u"[Up]", key});
    }
    return keys;
}

std::vector<CombinerRow> combinerRows(const UnicodeCharacters& characters,
                                      const std::map<char32_t, std::vector<Tokens>>& keysForMark,
                                      const TypesExactly& typesExactly)
{
    std::vector<CombinerRow> rows;
    for (const char32_t character : characters.decomposableCharacters()) {
        const std::u32string parts = characters.canonicalDecomposition(character);
        if (parts.size() < 2 || !typedByUsLayout(parts[0])) continue;
        std::vector<const std::vector<Tokens>*> options;
        for (std::size_t i = 1; i < parts.size(); ++i) {
            const auto found = keysForMark.find(parts[i]);
            if (found == keysForMark.end() || found->second.empty()) break;
            options.push_back(&found->second);
        }
        if (options.size() != parts.size() - 1) continue;
        const std::u16string base = unitOf(parts[0]);
        CombinerRow row;
        row.character = character;
        row.marksFirst = firstThatTypes(
            character, options,
            [&](const Tokens& markKeys) {
                Tokens tokens = markKeys;
                tokens.push_back(base);
                return tokens;
            },
            typesExactly);
        row.letterFirst = firstThatTypes(
            character, options,
            [&](const Tokens& markKeys) {
                Tokens tokens{base};
                tokens.insert(tokens.end(), markKeys.begin(), markKeys.end());
                tokens.push_back(u"\r");
                return tokens;
            },
            typesExactly);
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
    std::string out;
    for (const std::u16string& token : tokens) {
        if (!out.empty()) out += ' ';
        out += token == u"\r" ? std::string("Enter") : tokenNotation(utf16ToUtf8(token));
    }
    return out;
}
