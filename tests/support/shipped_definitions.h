#pragma once
// Test helpers for the files that ship in dist/Glyphon/: read one into the
// process-wide definitions table, and type a sequence of tokens through the
// implicit combiner and the walk of the definitions, as the engine does
// after the Glyphon key.
#include "definitions/definitions_table.h"
#include "definitions/utf8.h"
#include "engine/implicit_combiner.h"

#include <nlohmann/json.hpp>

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

// Parsed as the definitions reader parses: comments ignored, no exceptions,
// nothing allowed after the value.
inline nlohmann::json parse(const std::string& text)
{
    return nlohmann::json::parse(text, nullptr, false, true);
}

inline nlohmann::json readFile(const std::string& fileName)
{
    return parse(readText(fileName));
}

// One rule element as the rules builder takes it: one character, or false
// (0) and true (1). Returns false for anything else.
inline bool ruleCodePoint(const nlohmann::json& element, std::uint32_t& codePoint)
{
    if (element.is_boolean()) {
        codePoint = element.get<bool>() ? 1 : 0;
        return true;
    }
    if (!element.is_string()) {
        return false;
    }
    const std::string& text = element.get_ref<const std::string&>();
    const std::u32string codePoints = utf8ToCodePoints(text);
    if (codePoints.size() != 1) {
        return false;
    }
    codePoint = codePoints[0];
    return true;
}

// Fills implicitCombiningRules from a rules object; all or nothing.
inline void buildRules(const nlohmann::json& rules)
{
    implicitCombiningRules.clear();
    for (const auto& [name, value] : rules.items()) {
        CombiningRule rule;
        if (!value.is_array() || value.size() != 4 || !value[0].is_string() ||
            !ruleCodePoint(value[0], rule.plain) || !ruleCodePoint(value[1], rule.repeated) ||
            !ruleCodePoint(value[2], rule.afterUp) || !ruleCodePoint(value[3], rule.afterDown)) {
            implicitCombiningRules.clear();
            return;
        }
        implicitCombiningRules[utf8ToUtf16(name)] = rule;
    }
}

// Puts a parsed file in force as the only definitions file.
inline void install(nlohmann::json document)
{
    definitions = std::move(document);
    implicitCombiningRules.clear();
    if (definitions.is_object()) {
        const auto rules = definitions.find(implicitCombiningRulesMember);
        if (rules != definitions.end() && rules->is_object()) {
            buildRules(*rules);
        }
    }
}

inline void reset()
{
    definitions = nullptr;
    implicitCombiningRules.clear();
    resetCombiner();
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

inline std::string toUtf8(const std::u16string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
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
        sequence += toUtf8(token);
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

} // namespace shipped
