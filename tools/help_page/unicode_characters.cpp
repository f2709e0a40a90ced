#include "unicode_characters.h"

#include <cstdio>
#include <sstream>

namespace {

std::vector<std::string> fields(const std::string& line)
{
    std::vector<std::string> out;
    std::string field;
    std::istringstream stream(line);
    while (std::getline(stream, field, ';')) out.push_back(field);
    return out;
}

bool endsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// "0065 0301" -> U+0065 U+0301; a decomposition tagged "<compat>", "<font>"...
// is no canonical one and gives nothing.
std::u32string canonicalMapping(const std::string& field)
{
    std::u32string out;
    if (field.empty() || field.front() == '<') return out;
    std::istringstream stream(field);
    std::string hex;
    while (stream >> hex) {
        try {
            out += static_cast<char32_t>(std::stoul(hex, nullptr, 16));
        } catch (...) {
            return {};
        }
    }
    return out;
}

} // namespace

UnicodeCharacters::UnicodeCharacters(std::istream& unicodeData)
{
    std::string line;
    char32_t rangeFirst = 0;
    while (std::getline(unicodeData, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::vector<std::string> f = fields(line);
        if (f.size() < 2 || f[0].empty()) continue;
        char32_t codePoint = 0;
        try {
            codePoint = static_cast<char32_t>(std::stoul(f[0], nullptr, 16));
        } catch (...) {
            continue;
        }
        const std::string& name = f[1];
        const std::string category = f.size() > 2 ? f[2] : std::string();
        // Large blocks stand as two lines: "<CJK Ideograph, First>" and "<CJK Ideograph, Last>".
        if (name.size() > 2 && name.front() == '<' && endsWith(name, ", First>")) {
            rangeFirst = codePoint;
        } else if (name.size() > 2 && name.front() == '<' && endsWith(name, ", Last>")) {
            ranges_.push_back(
                {rangeFirst, codePoint, name.substr(1, name.size() - 1 - std::string(", Last>").size()), category});
        } else {
            Character& character = characters_[codePoint];
            character.name = name == "<control>" ? (f.size() > 10 ? f[10] : std::string()) : name;
            character.category = category;
            character.decomposition = canonicalMapping(f.size() > 5 ? f[5] : std::string());
        }
    }
}

const UnicodeCharacters::Range* UnicodeCharacters::rangeOf(char32_t codePoint) const
{
    for (const Range& range : ranges_) {
        if (codePoint >= range.first && codePoint <= range.last) return &range;
    }
    return nullptr;
}

std::string UnicodeCharacters::name(char32_t codePoint) const
{
    const auto found = characters_.find(codePoint);
    if (found != characters_.end()) return found->second.name;
    const Range* range = rangeOf(codePoint);
    if (range && range->label.rfind("CJK Ideograph", 0) == 0) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(codePoint));
        return std::string("CJK UNIFIED IDEOGRAPH-") + hex;
    }
    return "";
}

std::string UnicodeCharacters::category(char32_t codePoint) const
{
    const auto found = characters_.find(codePoint);
    if (found != characters_.end()) return found->second.category;
    const Range* range = rangeOf(codePoint);
    return range ? range->category : std::string();
}

bool UnicodeCharacters::showsNothing(char32_t codePoint) const
{
    const std::string c = category(codePoint);
    return c == "Zs" || c == "Zl" || c == "Zp" || c == "Cc" || c == "Cf";
}

std::u32string UnicodeCharacters::canonicalDecomposition(char32_t codePoint) const
{
    const auto found = characters_.find(codePoint);
    if (found == characters_.end() || found->second.decomposition.empty()) return {};
    std::u32string out;
    for (const char32_t part : found->second.decomposition) {
        const std::u32string further = canonicalDecomposition(part);
        out += further.empty() ? std::u32string(1, part) : further;
    }
    return out;
}

std::vector<char32_t> UnicodeCharacters::decomposableCharacters() const
{
    std::vector<char32_t> out;
    for (const auto& [codePoint, character] : characters_) {
        if (!character.decomposition.empty()) out.push_back(codePoint);
    }
    return out;
}
