/*
 * Chooses what the soak types: key sequences paired with the exact text each must leave in the
 * view. The constructor picks out once the definitions that the keyboard layout can type, the rule
 * characters and their marks; draw then returns either one of those definitions or a sequence
 * composed by combinerSequence. Both routes go through make, which refuses a sequence that would
 * complete early or needs more than plain and shifted keys. Draws take plain remainders of the
 * caller's generator, so a seed repeats its sequences under the same definitions and layout.
 */
#include "soak_sequences.h"

#include <windows.h>

#include <algorithm>

#include "definitions/utf8.h"

namespace {

const char* const rulesMember = "implicit combining rules";

// A name's tokens: a bracketed key name ("[" up to 31 characters "]") whole,
// every other character alone.
std::vector<std::string> tokensOf(const std::string& name)
{
    std::vector<std::string> tokens;
    for (std::size_t at = 0; at < name.size();) {
        // A bracket with another one before its close stands alone: "[[Up]" gives "[" and then
        // "[Up]". An empty "[]" gives two single characters.
        if (name[at] == '[') {
            const std::size_t close = name.find(']', at + 1);
            if (close != std::string::npos && close > at + 1 && close - at <= 32 &&
                name.find('[', at + 1) > close) {
                tokens.push_back(name.substr(at, close - at + 1));
                at = close + 1;
                continue;
            }
        }
        // The lead byte of a UTF-8 character tells its length, so a letter of two bytes, C3 A9 for
        // instance, stays one token.
        std::size_t length = 1;
        const auto lead = static_cast<unsigned char>(name[at]);
        if (lead >= 0xF0) length = 4;
        else if (lead >= 0xE0) length = 3;
        else if (lead >= 0xC0) length = 2;
        tokens.push_back(name.substr(at, length));
        at += length;
    }
    return tokens;
}

std::string joined(const std::vector<std::string>& tokens, std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += tokens[i];
    return text;
}

std::u16string oneCharacter(char32_t codePoint)
{
    std::u16string text;
    appendUtf16(text, codePoint);
    return text;
}

std::vector<std::string> characters(const std::string& text)
{
    std::vector<std::string> tokens;
    for (const char character : text) tokens.emplace_back(1, character);
    return tokens;
}

// digits is a minimum: 0xC0 in base 16 with four digits gives "00c0", and a longer number is not
// cut. Zero still gives one digit, because the loop tests its value last.
std::string inBase(char32_t value, unsigned base, bool upper, std::size_t digits = 1)
{
    const char* const symbols = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text;
    do {
        text.insert(text.begin(), symbols[value % base]);
        value /= base;
    } while (value != 0);
    while (text.size() < digits) text.insert(text.begin(), '0');
    return text;
}

// Characters of several scripts and planes: Latin, Greek, arrows, CJK,
// mathematical letters, Linear B and emoji, so that astral results come often.
char32_t drawCodePoint(std::mt19937& random)
{
    static const std::pair<char32_t, char32_t> ranges[] = {
        {0x00C0, 0x024F}, {0x0391, 0x03C9}, {0x2190, 0x21FF}, {0x4E00, 0x4FFF}, {0x1D400, 0x1D4FF},
        {0x1F600, 0x1F64F}, {0x1F300, 0x1F5FF}, {0x10000, 0x1007F},
    };
    // The range is drawn before the place in it, so a small block comes as often as a large one.
    const auto& [first, last] = ranges[random() % std::size(ranges)];
    return first + random() % (last - first + 1);
}

} // namespace

SoakSequences::SoakSequences(const nlohmann::json& definitions, std::u16string (*normalize)(const std::u16string&))
    : definitions(definitions), normalize(normalize)
{
    for (const auto& [name, value] : definitions.items()) {
        if (!value.is_string()) continue;
        SoakSequence made;
        // The keys are looked up here, once; a later change of keyboard layout would leave the
        // stored definitions with the old keys.
        if (make("definition", tokensOf(name), utf8ToUtf16(value.get<std::string>()), made)) {
            typeableDefinitions.push_back(made);
        }
    }
    if (definitions.contains(rulesMember) && definitions[rulesMember].is_object()) {
        for (const auto& [character, rule] : definitions[rulesMember].items()) {
            if (!rule.is_array() || rule.empty() || !rule[0].is_string()) continue;
            const std::u32string mark = utf8ToCodePoints(rule[0].get<std::string>());
            // Kept even when the mark is not a single code point: such a character still cannot
            // open a combiner sequence, though it is no use for composing one.
            ruleCharacters.push_back(character);
            if (mark.size() == 1) marks.emplace_back(character, mark[0]);
        }
    }
}

// No shorter part of the sequence completes a definition, and no definition
// goes on beyond it: the sequence ends exactly with its last key.
bool SoakSequences::isRuleCharacter(const std::string& character) const
{
    return std::find(ruleCharacters.begin(), ruleCharacters.end(), character) != ruleCharacters.end();
}

bool SoakSequences::endsCleanly(const std::vector<std::string>& tokens) const
{
    // Stops short of the whole name, or each definition would refuse itself. For "abc" it looks up
    // "a" and "ab"; a single token has nothing to check.
    for (std::size_t count = 1; count < tokens.size(); ++count) {
        const auto member = definitions.find(joined(tokens, count));
        if (member != definitions.end() && member->is_string()) return false;
    }
    return true;
}

// A definition whose name begins with the text keeps the sequence going after it.
bool SoakSequences::continuesBeyond(const std::string& text) const
{
    const auto& members = definitions.get_ref<const nlohmann::json::object_t&>();
    // The object is ordered by name, so all names with this beginning follow each other from
    // lower_bound on. An exact match counts too, which keeps a combiner sequence from sharing a
    // definition's name.
    for (auto member = members.lower_bound(text); member != members.end() && member->first.rfind(text, 0) == 0;
         ++member) {
        if (member->second.is_string()) return true;
    }
    return false;
}

bool SoakSequences::keysFor(const std::vector<std::string>& tokens, std::vector<SoakKey>& keys) const
{
    static const std::pair<const char*, WORD> arrows[] = {
        {"[Up]", VK_UP}, {"[Down]", VK_DOWN}, {"[Left]", VK_LEFT}, {"[Right]", VK_RIGHT}};
    for (const std::string& token : tokens) {
        bool found = false;
        for (const auto& [arrow, key] : arrows) {
            if (token == arrow) {
                keys.push_back({key, false});
                found = true;
            }
        }
        if (found) continue;
        if (token == "\r") {
            keys.push_back({VK_RETURN, false});
            continue;
        }
        if (token.size() != 1 || token[0] < 0x20 || token[0] > 0x7E) return false;
        const SHORT key = VkKeyScanW(static_cast<wchar_t>(token[0]));
        // The high byte holds the modifiers: 1 Shift, 2 Ctrl, 4 Alt. On a US layout "&" gives
        // 0x0137, key 0x37 with Shift; a character that needs AltGr is refused, since only Shift
        // is recorded.
        if (key == -1 || (key & 0x600) != 0) return false; // only keys typed alone or with Shift
        keys.push_back({static_cast<std::uint16_t>(key & 0xFF), (key & 0x100) != 0});
    }
    return true;
}

// made is overwritten before the last checks, so it counts only when the result is true. With
// definitions "ab" and "abc", "abc" is refused and "ab" stays usable.
bool SoakSequences::make(const std::string& kind, const std::vector<std::string>& tokens,
                         const std::u16string& expected, SoakSequence& made) const
{
    if (tokens.empty() || !endsCleanly(tokens)) return false;
    made = SoakSequence{kind, joined(tokens, tokens.size()), {}, expected};
    // The combiner's sequences end where the combiner completes, so no definition may go on from there.
    if (kind != "definition" && continuesBeyond(made.name)) return false;
    return keysFor(tokens, made.keys);
}

SoakSequence SoakSequences::combinerSequence(std::mt19937& random) const
{
    // A break leaves only the switch, so a refused try starts over with a new code point and a new
    // kind.
    for (;;) {
        SoakSequence made;
        const char32_t codePoint = drawCodePoint(random);
        switch (random() % 4) {
        case 0:
            // A rule character as the first key would be a mark, not the start of a reference.
            if (isRuleCharacter("&")) break;
            if (make("decimal", characters("&#" + inBase(codePoint, 10, false) + ";"), oneCharacter(codePoint), made)) {
                return made;
            }
            break;
        case 1:
            if (isRuleCharacter("&")) break;
            if (make("hexadecimal", characters("&#x" + inBase(codePoint, 16, random() % 2 == 0) + ";"),
                     oneCharacter(codePoint), made)) {
                return made;
            }
            break;
        case 2: {
            // Five digits from U+11000 on end the entry; fewer need Enter.
            std::vector<std::string> tokens = characters(inBase(codePoint, 16, false, codePoint > 0xFFFF ? 5 : 4));
            // A sixth digit after 11000 would pass U+10FFFF, but 10000 to 10FFF could still take
            // one. So 1F600 is typed as "1f600" alone, and U+10000 as "10000" with Enter.
            if (codePoint < 0x11000) tokens.push_back("\r");
            if (isRuleCharacter(tokens.front())) break;
            if (make("bare hexadecimal", tokens, oneCharacter(codePoint), made)) return made;
            break;
        }
        default: {
            if (marks.empty()) break;
            const auto& [character, mark] = marks[random() % marks.size()];
            const char base = static_cast<char>('a' + random() % 26);
            if (isRuleCharacter(std::string(1, base))) break;
            // With the NFC function the soak passes in, "e" and U+0301 are expected as the single
            // U+00E9; a pair without a composed form stays two code points.
            std::u16string combined(1, static_cast<char16_t>(base));
            appendUtf16(combined, mark);
            if (make("mark", {std::string(1, base), character, "\r"}, normalize(combined), made)) return made;
            break;
        }
        }
    }
}

SoakSequence SoakSequences::draw(std::mt19937& random) const
{
    // The test for empty comes first because the remainder below divides by the size.
    if (!typeableDefinitions.empty() && random() % 2 == 0) {
        return typeableDefinitions[random() % typeableDefinitions.size()];
    }
    return combinerSequence(random);
}
