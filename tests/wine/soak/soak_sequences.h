#pragma once
// The sequences of the soak: drawn from the shipped default definitions (the
// ones a person can type on the US layout, each ending in its definition)
// and from the implicit combiner (a letter with a mark and Enter, decimal and
// hexadecimal character references, bare hexadecimal entry), astral results
// among them; each with the text it must give, worked out from the file and
// the rules themselves, not by the engine.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// One key as a person types it: the virtual key, with Shift or without.
struct SoakKey {
    std::uint16_t virtualKey = 0;
    bool shift = false;
};

struct SoakSequence {
    std::string kind;         // "definition", "mark", "decimal", "hexadecimal", "bare hexadecimal"
    std::string name;         // the sequence text, UTF-8
    std::vector<SoakKey> keys; // after the Glyphon key
    std::u16string expected;  // what the view must receive
};

class SoakSequences {
public:
    // The shipped default file's parsed document; `normalize` gives the NFC
    // form of a text (the system's normalisation).
    SoakSequences(const nlohmann::json& definitions, std::u16string (*normalize)(const std::u16string&));

    // A sequence drawn at random, half of them definitions, half the combiner's.
    SoakSequence draw(std::mt19937& random) const;

    std::size_t definitionCount() const { return typeableDefinitions.size(); }

private:
    bool isRuleCharacter(const std::string& character) const;
    bool continuesBeyond(const std::string& text) const;
    bool endsCleanly(const std::vector<std::string>& tokens) const;
    bool keysFor(const std::vector<std::string>& tokens, std::vector<SoakKey>& keys) const;
    SoakSequence combinerSequence(std::mt19937& random) const;
    bool make(const std::string& kind, const std::vector<std::string>& tokens, const std::u16string& expected,
              SoakSequence& made) const;

    const nlohmann::json& definitions;
    std::u16string (*normalize)(const std::u16string&);
    std::vector<SoakSequence> typeableDefinitions;
    std::vector<std::string> ruleCharacters;
    std::vector<std::pair<std::string, char32_t>> marks; // rule character, its plain mark
};
