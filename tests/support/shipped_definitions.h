#pragma once
// Test helpers for the files that ship in dist/Glyphon/: a fixture that loads
// the shipped default file as the plug-in loads it, and typing a sequence of
// tokens through the implicit combiner and the walk of the definitions, as
// the engine does after the Glyphon key.
#include "definitions/definitions_loader.h"
#include "definitions/definitions_table.h"
#include "definitions/utf8.h"
#include "engine/implicit_combiner.h"
#include "settings/text_conversion.h"
#include "support/definitions_fixture.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace shipped {

inline std::string path(const std::string& fileName)
{
    return std::string(GLYPHON_SOURCE_DIR) + "/dist/Glyphon/" + fileName;
}

inline std::string readText(const std::string& fileName)
{
    std::ifstream stream(path(fileName), std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

enum class Walk { complete, incomplete, noMatch };

// The first string member not below the text decides.
inline Walk walk(const std::string& text, std::string& value)
{
    if (!definitions.is_object()) {
        return Walk::noMatch;
    }
    const auto& members = definitions.get_ref<const nlohmann::json::object_t&>();
    for (auto member = members.lower_bound(text); member != members.end(); ++member) {
        if (!member->second.is_string()) {
            continue;
        }
        const std::string& name = member->first;
        if (name == text) {
            value = member->second.get<std::string>();
            return Walk::complete;
        }
        return name.compare(0, text.size(), text) == 0 ? Walk::incomplete : Walk::noMatch;
    }
    return Walk::noMatch;
}

struct Typed {
    bool ended = false;  // the sequence ended with the last token or before it
    std::u16string text; // what was typed when it ended
};

// Types the tokens after the Glyphon key; stops at the end of the sequence.
inline Typed type(const std::vector<std::u16string>& tokens)
{
    resetCombiner();
    std::string sequence;
    std::u16string leftover;
    for (const auto& token : tokens) {
        if (combineToken(token) == CombinerStatus::rejected) {
            leftover += token;
        }
        sequence += ::toUtf8(token);
        std::string value;
        switch (walk(sequence, value)) {
        case Walk::complete:
            return {true, utf8ToUtf16(value)};
        case Walk::incomplete:
            continue;
        case Walk::noMatch:
            if (combinerStatus != CombinerStatus::open) {
                return {true, combinedText() + leftover};
            }
        }
    }
    return {false, {}};
}

// Splits a sequence as written in the files ("[Up]2", "e'") into its tokens:
// a bracketed key name is one token, every other character is one.
inline std::vector<std::u16string> tokens(const std::string& utf8)
{
    const std::u16string text = utf8ToUtf16(utf8);
    std::vector<std::u16string> out;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == u'[') {
            const auto close = text.find(u']', i);
            if (close != std::u16string::npos && close > i + 1) {
                out.push_back(text.substr(i, close - i + 1));
                i = close + 1;
                continue;
            }
        }
        const std::size_t units = (text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size()) ? 2 : 1;
        out.push_back(text.substr(i, units));
        i += units;
    }
    return out;
}

// The shipped default file in force, loaded from the plug-in's folder.
class DefaultsFixture : public DefinitionsFixture {
protected:
    void SetUp() override
    {
        resetCombiner();
        writeDefaultFile(readText("glyphon-default.jsonc"));
        ASSERT_TRUE(loadDefinitions());
    }
    void TearDown() override { resetCombiner(); }
};

} // namespace shipped
