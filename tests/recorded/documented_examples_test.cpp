// The example sequences that the documents show are true: each one, typed
// through the engine with the shipped default definitions, gives what the
// text says. The documents are the project's README, the README that ships
// in the plug-in's folder, the generated user guide help.htm and the
// description in the Plugin Admin entry.
//
// How the documents write an example:
//   Markdown:  `' e` → é          (keys separated by spaces, "→", the result)
//              $ glyphon type "e '" "s s"   followed by one JSON string per sequence
//   help.htm:  <kbd class="seq">' e</kbd> → <samp>é</samp>
//   entry:     (- > gives →, ' e gives é)
// "Enter" and "Space" stand for those keys; the rest is the notation of the
// glyphon tool.
#include "engine/sequence_notation.h"
#include "settings/text_conversion.h"
#include "support/hex_units.h"
#include "support/shipped_definitions.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Example {
    std::string keys;   // as the document writes them
    std::string result; // UTF-8
    std::size_t line;   // 1-based, where the example is written
    bool throughTheTool = false; // glyphon type ends a running sequence with the Glyphon key
};

std::string readFile(const std::string& path)
{
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

std::size_t lineAt(const std::string& text, std::size_t offset)
{
    return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
}

std::string htmlDecoded(std::string text)
{
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities) {
        for (auto at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1)) {
            text.replace(at, std::string(entity).size(), character);
        }
    }
    return text;
}

std::vector<Example> markdownExamples(const std::string& text)
{
    std::vector<Example> examples;
    static const std::regex inlineExample("`([^`\\n]+)` \xE2\x86\x92 ([^\\s`]+)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), inlineExample); it != std::sregex_iterator(); ++it) {
        std::string result = (*it)[2];
        while (!result.empty() && std::string(",.;:)").find(result.back()) != std::string::npos) result.pop_back();
        examples.push_back({(*it)[1], result, lineAt(text, static_cast<std::size_t>(it->position()))});
    }
    // A shell example of glyphon type with the shipped definitions: the
    // quoted sequences, then the lines it prints.
    static const std::regex typeCommand("\\$ glyphon type((?: \"[^\"]*\")+)\\n");
    static const std::regex quoted("\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), typeCommand); it != std::sregex_iterator(); ++it) {
        const std::string arguments = (*it)[1];
        std::size_t next = static_cast<std::size_t>(it->position() + it->length());
        const std::size_t line = lineAt(text, static_cast<std::size_t>(it->position()));
        for (auto q = std::sregex_iterator(arguments.begin(), arguments.end(), quoted); q != std::sregex_iterator(); ++q) {
            const std::size_t end = text.find('\n', next);
            const nlohmann::json printed = nlohmann::json::parse(text.substr(next, end - next), nullptr, false);
            examples.push_back(
                {(*q)[1], printed.is_string() ? printed.get<std::string>() : "(no printed line)", line, true});
            next = end + 1;
        }
    }
    return examples;
}

std::vector<Example> htmlExamples(const std::string& text)
{
    std::vector<Example> examples;
    static const std::regex example("<kbd class=\"seq\">([^<]*)</kbd>\\s*\xE2\x86\x92\\s*<samp>([^<]*)</samp>");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), example); it != std::sregex_iterator(); ++it) {
        examples.push_back(
            {htmlDecoded((*it)[1]), htmlDecoded((*it)[2]), lineAt(text, static_cast<std::size_t>(it->position()))});
    }
    return examples;
}

// The Plugin Admin entry's description, one line as the entry holds it:
// "(- > gives →, ' e gives é)": keys after "(" or ", ", "gives", the result.
std::vector<Example> descriptionExamples(std::string text)
{
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::vector<Example> examples;
    static const std::regex example("(?:\\(|, )([^(),]+?) gives ([^\\s,)]+)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), example); it != std::sregex_iterator(); ++it) {
        examples.push_back({(*it)[1], (*it)[2], 1});
    }
    return examples;
}

// The keys in the tool's notation: "Enter" and "Space" become \r and \s.
std::string notation(const std::string& keys)
{
    std::string out;
    for (std::size_t at = 0; at <= keys.size();) {
        const std::size_t end = std::min(keys.find(' ', at), keys.size());
        const std::string word = keys.substr(at, end - at);
        if (at > 0) out += ' ';
        out += word == "Enter" ? "\\r" : word == "Space" ? "\\s" : word;
        at = end + 1;
    }
    return out;
}

// As glyphon type types a sequence: when it still runs after its last key
// with keys typed, the Glyphon key ends it; keys after its end reach the
// editor as they are.
std::u16string typedByTheTool(const std::vector<std::u16string>& tokens)
{
    clearRecordedInput();
    pressGlyphonKey();
    releaseGlyphonKey();
    std::u16string typed = recordedText();
    for (const std::u16string& token : tokens) {
        if (sequenceActive) {
            clearRecordedInput();
            processToken(token);
            typed += recordedText();
        } else if (!isBracketedKeyName(token)) {
            typed += token;
        }
    }
    if (sequenceActive && !typedSequence.empty()) {
        clearRecordedInput();
        pressGlyphonKey();
        releaseGlyphonKey();
        typed += recordedText();
    }
    resetEngine();
    clearRecordedInput();
    return typed;
}

class DocumentedExamples : public shipped::DefaultsInForce {
protected:
    void expectTrue(const std::string& document, const std::vector<Example>& examples)
    {
        ASSERT_FALSE(examples.empty()) << document << ": no examples found; has their form changed?";
        for (const Example& example : examples) {
            const std::string where = document + ":" + std::to_string(example.line) + ": " + example.keys;
            const ParsedSequence parsed = parseSequence(notation(example.keys));
            ASSERT_TRUE(parsed.ok) << where << ": " << parsed.error.message;
            if (example.throughTheTool) {
                const std::u16string typed = typedByTheTool(parsed.tokens);
                EXPECT_EQ(hexUnits(typed), hexUnits(utf8ToUtf16(example.result)))
                    << where << " typed " << toUtf8(typed) << ", the text says " << example.result;
                continue;
            }
            const shipped::Typed typed = shipped::type(parsed.tokens);
            EXPECT_EQ(typed.tokensTaken, parsed.tokens.size()) << where << ": the sequence did not end with its last key";
            EXPECT_EQ(hexUnits(typed.text), hexUnits(utf8ToUtf16(example.result)))
                << where << " typed " << toUtf8(typed.text) << ", the text says " << example.result;
        }
    }
};

TEST_F(DocumentedExamples, ProjectReadme)
{
    expectTrue("README.md", markdownExamples(readFile(std::string(GLYPHON_SOURCE_DIR) + "/README.md")));
}

TEST_F(DocumentedExamples, PluginReadme)
{
    expectTrue("dist/Glyphon/README.md", markdownExamples(shipped::readText("README.md")));
}

TEST_F(DocumentedExamples, PluginAdminDescription)
{
    expectTrue("dist/plugin-admin-description.txt",
               descriptionExamples(readFile(std::string(GLYPHON_SOURCE_DIR) + "/dist/plugin-admin-description.txt")));
}

TEST_F(DocumentedExamples, UserGuide)
{
    expectTrue("help.htm", htmlExamples(readFile(GLYPHON_HELP_PAGE)));
}

} // namespace
