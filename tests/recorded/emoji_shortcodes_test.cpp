// The emoji of the shipped default file, typed through the sequence engine:
// every emoji of the Unicode emoji test data (read here from the data
// itself, not from the default file) from its CLDR short name between "::"
// and ":"; and the rule characters, which the names must never hold up.
#include "settings/text_conversion.h"
#include "support/hex_units.h"
#include "support/shipped_definitions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

const char* const emojiTestFile = "/usr/share/unicode/emoji/emoji-test.txt";

class ShippedEmoji : public shipped::DefaultsInForce {};

std::vector<std::u16string> characterTokens(const std::string& text)
{
    std::vector<std::u16string> tokens;
    for (const char32_t c : utf8ToCodePoints(text)) {
        tokens.emplace_back();
        appendUtf16(tokens.back(), c);
    }
    return tokens;
}

// ---- rule characters stay as quick as they were

// The shipped file without its emoji section: the file as it was before it.
void dropShortcodes()
{
    for (auto member = definitions.begin(); member != definitions.end();) {
        if (member.key().rfind("::", 0) == 0) {
            member = definitions.erase(member);
        } else {
            ++member;
        }
    }
}

// Every rule character followed by a letter ends the sequence with the
// letter, at once, and types what it typed without the emoji.
TEST_F(ShippedEmoji, RuleCharacterThenLetterTypesAtOnceAsBefore)
{
    std::vector<std::vector<std::u16string>> pairs;
    for (const auto& [character, rule] : implicitCombiningRules) {
        for (char16_t letter = u'A'; letter <= u'z'; ++letter) {
            if (letter > u'Z' && letter < u'a') continue;
            pairs.push_back({character, std::u16string(1, letter)});
        }
    }
    ASSERT_FALSE(pairs.empty());
    std::map<std::string, std::u16string> before;
    dropShortcodes();
    for (const auto& pair : pairs) {
        const shipped::Typed typed = shipped::type(pair);
        ASSERT_EQ(typed.tokensTaken, 2u) << shipped::joined(pair) << " waited even without the emoji";
        before[shipped::joined(pair)] = typed.text;
    }
    ASSERT_TRUE(shipped::loadDefaults());
    for (const auto& pair : pairs) {
        const shipped::Typed typed = shipped::type(pair);
        EXPECT_EQ(typed.tokensTaken, 2u) << shipped::joined(pair) << " waits for more keys";
        EXPECT_EQ(hexUnits(typed.text), hexUnits(before[shipped::joined(pair)])) << shipped::joined(pair);
    }
}

// The definitions that begin with a colon type as they did; two colons
// begin a shortcode and wait.
TEST_F(ShippedEmoji, DefinitionsThatBeginWithAColonStay)
{
    const struct {
        std::vector<std::u16string> tokens;
        const char* typed;
    } cases[] = {
        {{u":", u")"}, "☺"}, {{u":", u"("}, "☹"}, {{u":", u"."}, "∴"},
        {{u":", u" "}, "¨"}, {{u":", u"e"}, "ë"}, {{u":", u":", u"+", u"1", u":"}, "👍"},
    };
    for (const auto& c : cases) {
        const shipped::Typed typed = shipped::type(c.tokens);
        EXPECT_EQ(typed.tokensTaken, c.tokens.size()) << shipped::joined(c.tokens);
        EXPECT_EQ(toUtf8(typed.text), c.typed) << shipped::joined(c.tokens);
    }
    EXPECT_EQ(shipped::type({u":", u":"}).tokensTaken, 0u) << ": : no longer types at once";
}

// ---- every emoji of the data

struct EmojiRow {
    std::string text; // UTF-8
    std::string name; // the CLDR short name
    int line;
};

struct EmojiData {
    std::string version, date;
    std::vector<EmojiRow> rows; // fully-qualified and components
};

EmojiData readEmojiData()
{
    EmojiData data;
    std::ifstream file(emojiTestFile, std::ios::binary);
    const std::regex row(R"(^([0-9A-F ]+?)\s*; (fully-qualified|component)\s*# \S+ E\S+ (.+)$)");
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        std::smatch match;
        if (line.rfind("# Version: ", 0) == 0) data.version = line.substr(11);
        if (line.rfind("# Date: ", 0) == 0) data.date = line.substr(8, line.find(',') - 8);
        if (!std::regex_match(line, match, row)) continue;
        std::string text;
        std::size_t at = 0;
        const std::string hex = match[1];
        while (at < hex.size()) {
            std::size_t used = 0;
            appendUtf8(text, static_cast<char32_t>(std::stoul(hex.substr(at), &used, 16)));
            at += used + 1;
        }
        data.rows.push_back({text, match[3], number});
    }
    return data;
}

// A CLDR name as a US keyboard types it: accents off the letters, lower
// case, apostrophes and curly quotes dropped, ": ", ", " and spaces as "_".
// Nothing when the name holds a letter this table does not know.
std::optional<std::string> shortcode(const std::string& name)
{
    static const std::map<char32_t, char> plainLetters = {
        {U'á', 'a'}, {U'à', 'a'}, {U'â', 'a'}, {U'ã', 'a'}, {U'ä', 'a'}, {U'å', 'a'}, {U'Å', 'a'}, {U'ç', 'c'},
        {U'é', 'e'}, {U'è', 'e'}, {U'ê', 'e'}, {U'ë', 'e'}, {U'í', 'i'}, {U'î', 'i'}, {U'ï', 'i'}, {U'ñ', 'n'},
        {U'ó', 'o'}, {U'ô', 'o'}, {U'õ', 'o'}, {U'ö', 'o'}, {U'ú', 'u'}, {U'ü', 'u'}, {U'É', 'e'}, {U'Ö', 'o'},
    };
    std::string folded;
    const std::u32string codePoints = utf8ToCodePoints(name);
    for (std::size_t i = 0; i < codePoints.size(); ++i) {
        const char32_t c = codePoints[i];
        const bool separator = c == U' ' || ((c == U':' || c == U',') && i + 1 < codePoints.size() &&
                                             codePoints[i + 1] == U' ');
        if (separator) {
            folded += '_';
            if (c != U' ') ++i;
        } else if (c == U'\'' || c == U'’' || c == U'“' || c == U'”') {
            continue;
        } else if (c >= U'A' && c <= U'Z') {
            folded += static_cast<char>(c - U'A' + U'a');
        } else if (c > 0x20 && c < 0x7F) {
            folded += static_cast<char>(c);
        } else if (plainLetters.count(c)) {
            folded += plainLetters.at(c);
        } else {
            return std::nullopt;
        }
    }
    return folded;
}

TEST_F(ShippedEmoji, EveryEmojiOfTheDataTypesFromItsShortName)
{
    const EmojiData data = readEmojiData();
    ASSERT_FALSE(data.rows.empty()) << emojiTestFile << " cannot be read";
    const std::string made = "Made from emoji-test.txt Version " + data.version + ", Date " + data.date + " ";
    ASSERT_NE(shipped::readText("glyphon-default.jsonc").find(made), std::string::npos)
        << "the default file's emoji were made from other data than " << data.version << " of " << data.date
        << ": run tools/emoji/make_emoji_definitions.py";
    for (const EmojiRow& row : data.rows) {
        const auto name = shortcode(row.name);
        ASSERT_TRUE(name) << "line " << row.line << ": \"" << row.name << "\" holds a letter the fold does not know";
        const std::vector<std::u16string> tokens = characterTokens("::" + *name + ":");
        const shipped::Typed typed = shipped::type(tokens);
        EXPECT_EQ(typed.tokensTaken, tokens.size()) << shipped::joined(tokens) << " (line " << row.line << ")";
        EXPECT_EQ(hexUnits(typed.text), hexUnits(utf8ToUtf16(row.text)))
            << shipped::joined(tokens) << " (line " << row.line << ")";
    }
}

} // namespace
