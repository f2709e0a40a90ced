// What the shipped default definitions type, through the sequence engine:
// the sequences its comments promise, every precomposed letter that a
// keyboard character and one or two marks make, and the Greek alphabet.
#include "settings/text_conversion.h"
#include "support/shipped_definitions.h"
#include "support/hex_units.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

class ShippedDefaults : public shipped::DefaultsInForce {};

struct Promise {
    std::vector<std::string> keys; // as typed after the Glyphon key
    const char* typed;             // UTF-8
};

void PrintTo(const Promise& p, std::ostream* os)
{
    for (const auto& key : p.keys) *os << key << ' ';
}

class ShippedPromise : public ShippedDefaults, public testing::WithParamInterface<Promise> {};

TEST_P(ShippedPromise, TypesWhatTheCommentsSay)
{
    std::vector<std::u16string> tokens;
    for (const auto& key : GetParam().keys) {
        tokens.push_back(key == "Enter" ? u"\r" : key == "Space" ? u" " : utf8ToUtf16(key));
    }
    const shipped::Typed typed = shipped::type(tokens);
    ASSERT_EQ(typed.tokensTaken, tokens.size()) << shipped::joined(tokens) << ": the sequence did not end with its last key";
    const std::u16string expected = utf8ToUtf16(GetParam().typed);
    EXPECT_EQ(hexUnits(typed.text), hexUnits(expected)) << shipped::joined(tokens) << " typed " << toUtf8(typed.text);
}

const Promise promises[] = {
    // Marks first, then the letter; or the letter, the marks and Enter.
    {{"'", "e"}, "é"},
    {{"e", "'", "Enter"}, "é"},
    {{"^", "'", "e"}, "ế"},
    {{"e", "^", "'", "Enter"}, "ế"},
    {{"\"", "-", "u"}, "ǖ"},
    {{"(", "'", "a"}, "ắ"},
    {{"!", "(", "a"}, "ặ"},
    {{"(", "!", "a"}, "ặ"},
    {{"+", "'", "o"}, "ớ"},
    {{"^", "?", "e"}, "ể"},
    {{"'", "'", "o"}, "ő"},
    {{"`", "`", "a"}, "ȁ"},
    {{"/", "e"}, "é"},
    {{"\\", "e"}, "è"},
    {{">", "e"}, "ê"},
    {{":", "e"}, "ë"},
    {{"]", "n"}, "ñ"},
    {{"~", "n"}, "ñ"},
    {{"*", "a"}, "å"},
    {{",", "c"}, "ç"},
    {{",", ",", "s"}, "ș"},
    {{"[Down]", ",", "s"}, "ș"},
    {{";", "a"}, "ą"},
    {{"<", "c"}, "č"},
    {{"-", "a"}, "ā"},
    {{"(", "a"}, "ă"},
    {{")", "a"}, "ȃ"},
    {{".", "z"}, "ż"},
    {{"!", "a"}, "ạ"},
    {{"[Down]", ".", "a"}, "ạ"},
    {{"+", "o"}, "ơ"},
    {{"?", "a"}, "ả"},
    {{"[Down]", "-", "b"}, "ḇ"},
    {{"[Down]", "*", "a"}, "ḁ"},
    {{"[Down]", "^", "d"}, "ḓ"},
    {{"[Down]", "~", "e"}, "ḛ"},
    {{"[Down]", "(", "h"}, "ḫ"},
    {{"[Down]", "\"", "u"}, "ṳ"},
    {{"|", "="}, "≠"},
    {{"=", "|", "Enter"}, "≠"},
    {{"'", "Enter"}, "\u0301"},
    {{"e", "'", "x"}, "éx"},
    // Where a name begins with two marks' keys, the other order of the marks.
    {{",", "'", "c"}, "ḉ"},
    {{"-", "\"", "u"}, "ṻ"},
    {{"-", "!", "l"}, "ḹ"},
    {{"l", "!", "-", "Enter"}, "ḹ"},
    // Letters.
    {{"s", "s"}, "ß"},
    {{"a", "e"}, "æ"},
    {{"O", "E"}, "Œ"},
    {{"o", "|"}, "ø"},
    {{"|", "o"}, "ø"},
    {{"l", "|"}, "ł"},
    {{"|", "g"}, "ǥ"},
    {{"|", "'", "o"}, "ǿ"},
    {{"c", "|"}, "¢"},
    {{"|", "c"}, "ȼ"},
    {{"b", "?"}, "ɓ"},
    {{"d", "h"}, "ð"},
    {{"t", "h"}, "þ"},
    {{"n", "g"}, "ŋ"},
    {{"e", "e"}, "ə"},
    {{"i", "."}, "ı"},
    {{"a", "_"}, "ª"},
    // Numbers instead of names: hexadecimal entry behind a leading 0, references.
    {{"0", "a", "e", "Enter"}, "®"},
    {{"e", "9", "Enter"}, "é"},
    {{"1", "f", "6", "0", "0"}, "😀"}, // complete without Enter
    {{"0", "0", "0", "0", "e", "9"}, "é"},
    {{"&", "#", "2", "3", "3", ";"}, "é"},
    {{"&", "#", "x", "E", "9", ";"}, "é"},
    // Greek.
    {{"g", "a"}, "α"},
    {{"g", "A"}, "Α"},
    {{"g", "w"}, "ς"},
    {{"g", "u"}, "θ"},
    {{"g", "'", "a"}, "ά"},
    {{"g", "/", "a"}, "ά"},
    {{"g", "\"", "i"}, "ϊ"},
    {{"g", ":", "i"}, "ϊ"},
    {{"g", "\"", "'", "i"}, "ΐ"},
    {{"g", ")", "'", "a"}, "ἄ"},
    {{"g", "(", "~", "|", "v"}, "ᾧ"},
    {{"g", "|", "a"}, "ᾳ"},
    {{"g", "'", "Space"}, "΄"},
    {{"g", ")", "Space"}, "᾿"}, // the psili, not the koronis
    {{"g", "`", "Space"}, "`"},
    {{"g", "\"", "Space"}, "¨"},
    {{"g", "'", "Enter"}, "ǵ"},
    {{"g", "(", "Enter"}, "ğ"},
    // Greek letters from a Greek layout take the Greek marks.
    {{"α", "[Up]", ")", "'", "Enter"}, "ἄ"},
    {{"α", "[Up]", "~", "Enter"}, "ᾶ"},
    {{"α", "[Down]", "|", "Enter"}, "ᾳ"},
    {{"[Up]", "(", "ω"}, "ὡ"},
    {{"[Up]", "(", "'", "α"}, "ἅ"},
    {{"ω", "[Up]", "(", "[Up]", "~", "[Down]", "|", "Enter"}, "ᾧ"},
    {{"ι", "\"", "'", "Enter"}, "ΐ"},
    // Quotation marks, dashes, dots.
    {{"'", "6"}, "‘"},
    {{"'", "9"}, "’"},
    {{"\"", "6"}, "“"},
    {{"\"", "9"}, "”"},
    {{"'", ","}, "‚"},
    {{"\"", ","}, "„"},
    {{"<", "<"}, "«"},
    {{">", ">"}, "»"},
    {{".", "<"}, "‹"},
    {{".", ">"}, "›"},
    {{"-", "-", "."}, "–"},
    {{"-", "-", "-"}, "—"},
    {{"-", "-", "Space"}, "\u00AD"},
    {{".", "."}, "…"},
    {{".", "="}, "•"},
    {{"^", "."}, "·"},
    {{"!", "!"}, "¡"},
    {{"?", "?"}, "¿"},
    {{"|", "+"}, "†"},
    {{"|", "#"}, "‡"},
    {{"1", "'"}, "′"},
    {{"2", "'"}, "″"},
    // Spaces and accents standing alone.
    {{"Space", "Space"}, "\u00A0"},
    {{"Space", "n"}, "\u202F"},
    {{"Space", "t"}, "\u2009"},
    {{"'", "Space"}, "´"},
    {{"\"", "Space"}, "¨"},
    {{"'", "'", "Space"}, "˝"},
    // Superscripts, subscripts, fractions, circled.
    {{"^", "2"}, "²"},
    {{"_", "2"}, "₂"},
    {{"^", "-"}, "⁻"},
    {{"[Up]", "2"}, "²"},
    {{"[Up]", "n"}, "ⁿ"},
    {{"[Up]", "h"}, "ʰ"},
    {{"[Down]", "2"}, "₂"},
    {{"[Down]", "a"}, "ₐ"},
    {{"1", "/", "2"}, "½"},
    {{"2", "/", "3"}, "⅔"},
    {{"1", "/", "1", "0"}, "⅒"},
    {{"0", "/", "3"}, "↉"},
    {{"1", "2"}, "½"},
    {{"3", "4"}, "¾"},
    {{"(", "1", ")"}, "①"},
    {{"(", "2", "0", ")"}, "⑳"},
    {{"(", "5", "0", ")"}, "㊿"},
    {{"@", "a"}, "ⓐ"},
    {{"@", "A"}, "Ⓐ"},
    // Currency.
    {{"=", "e"}, "€"},
    {{"e", "="}, "€"},
    {{"=", "L"}, "₤"},
    {{"L", "-"}, "£"},
    {{"$", "l"}, "£"},
    {{"$", "p"}, "₱"},
    {{"$", "b"}, "₿"},
    // Mathematics, logic, sets.
    {{"+", "-"}, "±"},
    {{"x", "x"}, "×"},
    {{"-", ":"}, "÷"},
    {{"<", "="}, "≤"},
    {{">", "="}, "≥"},
    {{"/", "="}, "≠"},
    {{"!", "="}, "≠"},
    {{"/", "<"}, "≮"},
    {{"~", "~"}, "≈"},
    {{"=", "_"}, "≡"},
    {{"8", "8"}, "∞"},
    {{"v", "/"}, "√"},
    {{"{", "}"}, "∅"},
    {{"&", "A"}, "∀"},
    {{"&", "E"}, "∃"},
    {{"&", "e"}, "∈"},
    {{"&", "/", "e"}, "∉"},
    {{"&", "("}, "⊂"},
    {{"&", "/", "<", "="}, "≰"},
    {{"&", "s"}, "∑"},
    {{"&", "R"}, "ℝ"},
    {{"N", "N"}, "ℕ"},
    // Arrows.
    {{"-", "[Right]"}, "→"},
    {{"-", "[Left]"}, "←"},
    {{"=", "[Right]"}, "⇒"},
    {{"[Up]", "[Right]"}, "↗"},
    {{"[Left]", "[Right]"}, "↔"},
    {{"[Left]", "=", "[Right]"}, "⇔"},
    {{"|", "-", "[Left]"}, "↚"},
    {{"-", ">"}, "→"},
    {{"=", ">"}, "⇒"},
    // Signs.
    {{"o", "c"}, "©"},
    {{"o", "r"}, "®"},
    {{"t", "m"}, "™"},
    {{"o", "o"}, "°"},
    {{"s", "o"}, "§"},
    {{"p", "p"}, "¶"},
    {{"N", "o"}, "№"},
    {{"m", "u"}, "µ"},
    {{"<", "3"}, "♥"},
};

INSTANTIATE_TEST_SUITE_P(Sequences, ShippedPromise, testing::ValuesIn(promises));

// The comments' other way of ending a combination: the Glyphon key types it
// and begins the next sequence.
TEST_F(ShippedDefaults, GlyphonKeyEndsACombinationAndBeginsTheNext)
{
    clearRecordedInput();
    pressGlyphonKey();
    processToken(u"e");
    processToken(u"'");
    pressGlyphonKey();
    EXPECT_EQ(recordedText(), u"\u00E9");
    EXPECT_TRUE(sequenceActive);
    processToken(u"s");
    processToken(u"s");
    EXPECT_EQ(recordedText(), u"\u00E9\u00DF");
    EXPECT_FALSE(sequenceActive);
}

// The ways of typing one mark: a rule character, typed once, twice, or after
// an arrow that changes the mark.
struct MarkForm {
    std::vector<std::u16string> tokens;
    bool plainCharacter; // the character typed once
};

std::vector<MarkForm> markForms()
{
    std::vector<MarkForm> forms;
    for (const auto& [character, rule] : implicitCombiningRules) {
        forms.push_back({{character}, true});
        if (rule.repeated > 1) forms.push_back({{character, character}, false});
        if (rule.afterUp > 1) forms.push_back({{u"[Up]", character}, false});
        if (rule.afterDown > 1) forms.push_back({{u"[Down]", character}, false});
    }
    return forms;
}

// What the combiner alone makes of marks typed before a base; nothing when
// it refused one of them.
std::u16string combinedAlone(const std::vector<std::u16string>& tokens)
{
    resetSequence();
    for (const auto& token : tokens) {
        if (combineToken(token) == CombinerStatus::rejected) return {};
    }
    return combinerStatus == CombinerStatus::complete ? combinedText() : std::u16string();
}

std::vector<std::u16string> concat(std::vector<std::u16string> a, const std::vector<std::u16string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

bool isSingleCharacter(const std::u16string& text)
{
    return text.size() == 1 || (text.size() == 2 && text[0] >= 0xD800 && text[0] <= 0xDBFF);
}

// Every precomposed character that a keyboard character and one or two marks
// make is typed from the marks and then the base at once, and from the base,
// the marks and Enter: no definition stands in the way. With one mark, every
// character of that mark works; with two, at least one way of each order.
TEST_F(ShippedDefaults, NoDefinitionHidesACombination)
{
    const std::vector<MarkForm> forms = markForms();
    std::vector<std::u16string> bases;
    for (char16_t c = 0x21; c < 0x7F; ++c) {
        if (!implicitCombiningRules.count(std::u16string(1, c))) bases.push_back(std::u16string(1, c));
    }
    struct Ways {
        bool marksFirst = false;
        bool baseFirst = false;
        std::string example;
    };
    std::map<std::u16string, Ways> twoMarks;
    int single = 0;
    for (const auto& base : bases) {
        for (std::size_t i = 0; i < forms.size(); ++i) {
            const auto marks = forms[i].tokens;
            const std::u16string made = combinedAlone(concat(marks, {base}));
            if (isSingleCharacter(made) && made != base) {
                ++single;
                const auto first = concat(marks, {base});
                EXPECT_EQ(hexUnits(shipped::typedText(first)), hexUnits(made)) << shipped::joined(first);
                const auto after = concat(concat({base}, marks), {u"\r"});
                EXPECT_EQ(hexUnits(shipped::typedText(after)), hexUnits(made)) << shipped::joined(after);
            }
            for (std::size_t j = 0; j < forms.size(); ++j) {
                const auto both = concat(marks, forms[j].tokens);
                const std::u16string made2 = combinedAlone(concat(both, {base}));
                if (!isSingleCharacter(made2) || made2 == made || made2 == base) continue;
                if (combinedAlone(concat(forms[j].tokens, {base})) == made2) continue; // one mark did it
                Ways& ways = twoMarks[made2];
                if (ways.example.empty()) ways.example = shipped::joined(concat(both, {base}));
                ways.marksFirst = ways.marksFirst || shipped::typedText(concat(both, {base})) == made2;
                ways.baseFirst = ways.baseFirst || shipped::typedText(concat(concat({base}, both), {u"\r"})) == made2;
            }
        }
    }
    EXPECT_GT(single, 300);
    EXPECT_GT(twoMarks.size(), 120u);
    for (const auto& [character, ways] : twoMarks) {
        EXPECT_TRUE(ways.marksFirst) << toUtf8(character) << " cannot be typed marks first, as " << ways.example;
        EXPECT_TRUE(ways.baseFirst) << toUtf8(character) << " cannot be typed base first";
    }
}

// A whole Greek alphabet, as the comments map it onto the keys.
TEST_F(ShippedDefaults, GreekAlphabetFollowsTheGreekLayout)
{
    const std::string keys = "abgdezhuiklmnjoprstyfxcv";
    const std::u16string letters = u"αβγδεζηθικλμνξοπρστυφχψω";
    ASSERT_EQ(keys.size(), letters.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        for (const bool capital : {false, true}) {
            const char key = capital ? static_cast<char>(keys[i] - 'a' + 'A') : keys[i];
            const char16_t letter = capital ? static_cast<char16_t>(letters[i] - 0x20) : letters[i];
            const auto typed = shipped::typedText({u"g", std::u16string(1, static_cast<char16_t>(key))});
            EXPECT_EQ(hexUnits(typed), hexUnits(std::u16string(1, letter))) << "g" << key;
        }
    }
}


// ---- the examples in the file's own comments

bool isAscii(const std::string& word)
{
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c > ' ' && c < 0x7F; });
}

bool isNonAscii(const std::string& word)
{
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return (c & 0x80) != 0; });
}

// One key as a comment writes it: a bracketed key name, Enter, Space, or one character.
bool isKeyWord(const std::string& word)
{
    return word == "Enter" || word == "Space" || word.size() == 1 ||
           (word.size() > 2 && word.front() == '[' && word.back() == ']');
}

std::u16string keyToken(const std::string& word)
{
    return word == "Enter" ? u"\r" : word == "Space" ? u" " : utf8ToUtf16(word);
}

// A name as the file writes it: bracketed key names, and single characters.
std::vector<std::u16string> nameTokens(const std::string& name)
{
    std::vector<std::u16string> tokens;
    for (std::size_t i = 0; i < name.size();) {
        const auto close = name.find(']', i);
        if (name[i] == '[' && close != std::string::npos && close > i + 1) {
            tokens.push_back(utf8ToUtf16(name.substr(i, close - i + 1)));
            i = close + 1;
        } else {
            tokens.push_back(utf8ToUtf16(name.substr(i, 1)));
            ++i;
        }
    }
    return tokens;
}

struct Example {
    std::vector<std::u16string> tokens;
    std::string typed;
    std::string line;
};

// The comments show examples in two forms: keys separated by spaces, an
// arrow and the result ("^ ' e  ->  ế"), and a name followed by its result
// ("ss ß", "-[Right] →"). Words of prose that happen to stand before a
// character ("the cent sign ¢") are not examples.
std::vector<Example> commentExamples(const std::string& text)
{
    const std::set<std::string> prose = {"acute", "grave", "below", "breve", "for", "give", "gives",
                                          "is", "sign", "type", "U+00AE"};
    std::vector<Example> examples;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const auto comment = line.find("//");
        if (comment == std::string::npos || line.find_first_not_of(' ') != comment) continue;
        std::vector<std::string> words; // split at every space: an empty word marks two spaces
        std::istringstream parts(line.substr(comment + 2));
        for (std::string word; std::getline(parts, word, ' ');) words.push_back(word);
        for (std::size_t i = 1; i < words.size(); ++i) {
            std::string value = words[i];
            while (!value.empty() && std::string(",.;)").find(value.back()) != std::string::npos) value.pop_back();
            if (!isNonAscii(value)) continue;
            std::size_t arrow = i - 1;
            if (words[arrow].empty() && arrow > 0) --arrow;
            if (words[arrow] == "->") {
                std::vector<std::u16string> tokens;
                std::size_t k = arrow;
                if (k > 0 && words[k - 1].empty()) --k;
                while (k > 0 && isKeyWord(words[k - 1])) tokens.insert(tokens.begin(), keyToken(words[--k]));
                if (!tokens.empty()) { // otherwise "->" is itself a name (->  →)
                    examples.push_back({tokens, value, line});
                    continue;
                }
            }
            std::string name = words[i - 1];
            if (!isAscii(name) || prose.count(name)) continue;
            if (name.size() > 1 && name.front() == '(' && !definitions.contains(name)) name.erase(0, 1);
            examples.push_back({nameTokens(name), value, line});
        }
    }
    return examples;
}

TEST_F(ShippedDefaults, EveryExampleInTheCommentsTypesWhatItShows)
{
    const std::vector<Example> examples = commentExamples(shipped::readText("glyphon-default.jsonc"));
    EXPECT_GT(examples.size(), 250u);
    for (const Example& example : examples) {
        ASSERT_FALSE(example.tokens.empty()) << example.line;
        const shipped::Typed typed = shipped::type(example.tokens);
        EXPECT_EQ(typed.tokensTaken, example.tokens.size()) << shipped::joined(example.tokens) << " in: " << example.line;
        EXPECT_EQ(toUtf8(typed.text), example.typed) << shipped::joined(example.tokens) << " in: " << example.line;
    }
}

} // namespace
