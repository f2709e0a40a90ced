#pragma once
// Test helpers for the files that ship in dist/Glyphon/: reading one, putting
// the default file in force as the loader does (and a fixture that does it),
// and typing a sequence of tokens through the sequence engine (for test
// programs linked with the recording injection).
#include "definitions/combining_rules_builder.h"
#include "definitions/definitions_file.h"
#include "definitions/definitions_merge.h"
#include "definitions/definitions_table.h"
#include "definitions/utf8.h"
#include "engine/key_intake.h"
#include "engine/sequence_matching.h"
#include "platform/sim/recorded_input.h"
#include "settings/text_conversion.h"
#include "support/engine_state.h"

#include <gtest/gtest.h>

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

// The default file in force alone, read and its rules built by the pieces
// the loader uses; false when the file cannot be opened.
inline bool loadDefaults()
{
    resetEngineState();
    auto document = readDefinitionsFile(utf8ToUtf16(path("glyphon-default.jsonc")));
    if (!document) {
        return false;
    }
    definitions = std::move(*document);
    if (const nlohmann::json* rules = rulesObjectOf(definitions)) {
        buildCombiningRules(*rules, implicitCombiningRules);
    }
    return true;
}

struct Typed {
    std::size_t tokensTaken = 0; // the sequence ended with this token
    std::u16string text;         // and typed this
};

// The Glyphon key, then the tokens while the sequence runs; tokensTaken is 0
// when the sequence still runs after the last one.
inline Typed type(const std::vector<std::u16string>& tokens)
{
    clearRecordedInput();
    pressGlyphonKey();
    Typed typed;
    for (std::size_t i = 0; i < tokens.size() && sequenceActive; ++i) {
        processToken(tokens[i]);
        if (!sequenceActive) typed.tokensTaken = i + 1;
    }
    resetEngine();
    if (typed.tokensTaken) typed.text = recordedText();
    return typed;
}

// The text typed when the sequence ends with its last token, and nothing
// otherwise (it ended early or still runs).
inline std::u16string typedText(const std::vector<std::u16string>& tokens)
{
    const Typed typed = type(tokens);
    return typed.tokensTaken == tokens.size() ? typed.text : std::u16string();
}

// The tokens of a sequence for a message, one space between them; Enter
// and Space by name.
inline std::string joined(const std::vector<std::u16string>& tokens)
{
    std::string out;
    for (const auto& token : tokens) {
        if (!out.empty()) out += ' ';
        out += token == u"\r" ? std::string("Enter") : token == u" " ? std::string("Space") : toUtf8(token);
    }
    return out;
}

// A fixture with the default file in force, and the engine and the recorded
// input cleared after each test.
class DefaultsInForce : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(loadDefaults()); }
    void TearDown() override
    {
        resetEngineState();
        clearRecordedInput();
    }
};

} // namespace shipped
