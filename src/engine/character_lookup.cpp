#include "engine/character_lookup.h"

#include "definitions/utf8.h"
#include "engine/character_extent.h"
#include "engine/normalization.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace {

// More arrangements than this for one character are not tried (a character
// of four marks with several keys each would give thousands).
constexpr std::size_t arrangementsTried = 2000;

std::u32string codePointsOf(const std::u16string& text)
{
    std::string utf8;
    appendUtf8(utf8, text);
    return utf8ToCodePoints(utf8);
}

std::u16string utf16Of(char32_t c)
{
    std::u16string text;
    appendUtf16(text, c);
    return text;
}

// Lower-case digits as the keys type them unshifted; a reference takes
// either case and is written in upper case, as the help page writes it.
Tokens hexDigitTokens(char32_t value, bool upperCase)
{
    const char16_t* digits = upperCase ? u"0123456789ABCDEF" : u"0123456789abcdef";
    Tokens tokens;
    do {
        tokens.insert(tokens.begin(), std::u16string(1, digits[value % 16]));
        value /= 16;
    } while (value != 0);
    return tokens;
}

// A definition's name as the keys that type it: one token per character,
// or with every bracketed key name ("[" + 1 to 31 characters other than
// brackets + "]") as one token.
Tokens nameTokens(const std::string& name, bool keyNamesWhole)
{
    const std::u16string units = utf8ToUtf16(name);
    Tokens tokens;
    std::size_t i = 0;
    while (i < units.size()) {
        if (keyNamesWhole && units[i] == u'[') {
            const std::size_t close = units.find_first_of(u"[]", i + 1);
            if (close != std::u16string::npos && units[close] == u']' && close - i - 1 >= 1 && close - i - 1 <= 31) {
                tokens.push_back(units.substr(i, close - i + 1));
                i = close + 1;
                continue;
            }
        }
        const std::size_t length = isHighSurrogate(units[i]) && i + 1 < units.size() && isLowSurrogate(units[i + 1]) ? 2 : 1;
        tokens.push_back(units.substr(i, length));
        i += length;
    }
    return tokens;
}

// The names of the string definitions whose text is one of the wanted texts,
// found in one pass over the table.
std::map<std::string, std::vector<const std::string*>> namesByText(const std::vector<std::u16string>& texts)
{
    std::map<std::string, std::vector<const std::string*>> names;
    for (const std::u16string& text : texts) {
        std::string utf8;
        appendUtf8(utf8, text);
        names[utf8];
    }
    if (!definitions.is_object()) return names;
    for (const auto& [name, value] : definitions.items()) {
        if (!value.is_string()) continue;
        const auto found = names.find(value.get_ref<const std::string&>());
        if (found != names.end()) found->second.push_back(&name);
    }
    return names;
}

void addDefinitionWays(const std::u16string& text, const std::vector<const std::string*>& names,
                       std::vector<WayToType>& ways)
{
    for (const std::string* name : names) {
        for (const bool keyNamesWhole : {true, false}) {
            Tokens tokens = nameTokens(*name, keyNamesWhole);
            if (typesExactly(tokens, text)) {
                ways.push_back({WayKind::definition, std::move(tokens)});
                break;
            }
        }
    }
}

void addNumericWays(const std::u16string& text, std::vector<WayToType>& ways)
{
    const std::u32string codePoints = codePointsOf(text);
    if (codePoints.size() != 1) return;
    const char32_t value = codePoints[0];
    const Tokens digits = hexDigitTokens(value, false);
    const Tokens upperDigits = hexDigitTokens(value, true);

    Tokens reference{u"&", u"#", u"x"};
    reference.insert(reference.end(), upperDigits.begin(), upperDigits.end());
    reference.push_back(u";");
    if (typesExactly(reference, text)) ways.push_back({WayKind::characterReference, reference});

    // Two digits at least; a leading 0 where the first digits would
    // complete a definition, up to the six digits that end the entry.
    Tokens bare = digits;
    while (bare.size() < 2) bare.insert(bare.begin(), u"0");
    while (bare.size() <= 6) {
        Tokens withEnter = bare;
        withEnter.push_back(u"\r");
        if (typesExactly(bare, text)) {
            ways.push_back({WayKind::codePoint, bare});
            return;
        }
        if (typesExactly(withEnter, text)) {
            ways.push_back({WayKind::codePoint, withEnter});
            return;
        }
        bare.insert(bare.begin(), u"0");
    }
}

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

Tokens firstArrangementThatTypes(const std::u16string& expected, const std::vector<const std::vector<Tokens>*>& options,
                                 const std::function<Tokens(const Tokens& markKeys)>& compose,
                                 const TypesExactly& typesExactly)
{
    const std::size_t marks = options.size();
    std::vector<std::size_t> choice(marks, 0);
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
        if (marks == 0) return {};
    }
}

CombinerWays combinerWays(const std::u16string& text, const std::u32string& decomposition,
                          const std::map<char32_t, std::vector<Tokens>>& keysForMark,
                          const TypesExactly& typesExactly)
{
    CombinerWays ways;
    if (decomposition.empty()) return ways;
    // A base, unless the text is marks alone (typed with Enter, asked for).
    const auto marksFound = keysForMark.find(decomposition[0]);
    const bool hasBase = marksFound == keysForMark.end();
    const std::size_t firstMark = hasBase ? 1 : 0;
    if (decomposition.size() <= firstMark) return ways;
    std::vector<const std::vector<Tokens>*> options;
    for (std::size_t i = firstMark; i < decomposition.size(); ++i) {
        const auto found = keysForMark.find(decomposition[i]);
        if (found == keysForMark.end() || found->second.empty()) return ways;
        options.push_back(&found->second);
    }
    if (!hasBase) {
        ways.letterFirst = firstArrangementThatTypes(
            text, options,
            [](const Tokens& markKeys) {
                Tokens tokens = markKeys;
                tokens.push_back(u"\r");
                return tokens;
            },
            typesExactly);
        return ways;
    }
    const std::u16string base = utf16Of(decomposition[0]);
    ways.marksFirst = firstArrangementThatTypes(
        text, options,
        [&](const Tokens& markKeys) {
            Tokens tokens = markKeys;
            tokens.push_back(base);
            return tokens;
        },
        typesExactly);
    ways.letterFirst = firstArrangementThatTypes(
        text, options,
        [&](const Tokens& markKeys) {
            Tokens tokens{base};
            tokens.insert(tokens.end(), markKeys.begin(), markKeys.end());
            tokens.push_back(u"\r");
            return tokens;
        },
        typesExactly);
    return ways;
}

std::u16string canonicalDecomposition(const std::u16string& text)
{
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    const int estimate = normalizeNfd(text.data(), length, nullptr, 0);
    if (estimate <= 0) return {};
    std::u16string result(static_cast<std::size_t>(estimate), u'\0');
    const int actual = normalizeNfd(text.data(), length, result.data(), estimate);
    if (actual <= 0) return {};
    result.resize(static_cast<std::size_t>(actual));
    return result;
}

namespace {

std::vector<WayToType> waysWith(const std::u16string& text, const std::vector<const std::string*>& names,
                                const std::map<char32_t, std::vector<Tokens>>& keysForMark)
{
    std::vector<WayToType> ways;
    if (text.empty()) return ways;
    addDefinitionWays(text, names, ways);
    const std::u32string decomposition = codePointsOf(canonicalDecomposition(text));
    const CombinerWays combined = combinerWays(text, decomposition, keysForMark, typesExactly);
    if (!combined.marksFirst.empty()) ways.push_back({WayKind::marksFirst, combined.marksFirst});
    if (!combined.letterFirst.empty()) ways.push_back({WayKind::letterFirst, combined.letterFirst});
    addNumericWays(text, ways);
    std::stable_sort(ways.begin(), ways.end(), [](const WayToType& a, const WayToType& b) {
        return a.tokens.size() < b.tokens.size();
    });
    return ways;
}

std::vector<const std::string*> namesOf(const std::map<std::string, std::vector<const std::string*>>& names,
                                        const std::u16string& text)
{
    std::string utf8;
    appendUtf8(utf8, text);
    const auto found = names.find(utf8);
    return found == names.end() ? std::vector<const std::string*>{} : found->second;
}

} // namespace

std::vector<WayToType> waysToType(const std::u16string& text)
{
    return waysWith(text, namesOf(namesByText({text}), text), keysForMarks(implicitCombiningRules));
}

LookupAnswer lookUpText(const std::u16string& text)
{
    LookupAnswer answer;
    answer.text = text;
    for (const char32_t c : codePointsOf(text)) {
        answer.codePoints.push_back(c);
        if ((c < 0x20 && c != u'\t' && c != u'\r' && c != u'\n') || c == 0x7F) answer.holdsUntypedControl = true;
    }
    if (text.empty()) return answer;
    // The text and its characters, each looked up in one pass over the table.
    std::vector<std::u16string> characters;
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t length = firstCharacterLength(std::u16string_view(text).substr(position));
        characters.push_back(text.substr(position, length));
        position += length;
    }
    std::vector<std::u16string> wanted = characters;
    wanted.push_back(text);
    const auto names = namesByText(wanted);
    const auto keysForMark = keysForMarks(implicitCombiningRules);
    answer.ways = waysWith(text, namesOf(names, text), keysForMark);
    if (!answer.ways.empty() || characters.size() < 2) return answer;
    for (const std::u16string& character : characters) {
        answer.characters.push_back({character, waysWith(character, namesOf(names, character), keysForMark)});
    }
    return answer;
}
