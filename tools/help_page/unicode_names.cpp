#include "unicode_names.h"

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

} // namespace

UnicodeNames::UnicodeNames(std::istream& unicodeData)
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
        // Large blocks stand as two lines: "<CJK Ideograph, First>" and "<CJK Ideograph, Last>".
        if (name.size() > 2 && name.front() == '<' && endsWith(name, ", First>")) {
            rangeFirst = codePoint;
        } else if (name.size() > 2 && name.front() == '<' && endsWith(name, ", Last>")) {
            ranges_.push_back({rangeFirst, codePoint, name.substr(1, name.size() - 1 - std::string(", Last>").size())});
        } else if (name == "<control>") {
            names_[codePoint] = f.size() > 10 ? f[10] : std::string();
        } else {
            names_[codePoint] = name;
        }
    }
}

std::string UnicodeNames::name(char32_t codePoint) const
{
    const auto found = names_.find(codePoint);
    if (found != names_.end()) return found->second;
    for (const Range& range : ranges_) {
        if (codePoint < range.first || codePoint > range.last) continue;
        if (range.label.rfind("CJK Ideograph", 0) == 0) {
            char hex[16];
            std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(codePoint));
            return std::string("CJK UNIFIED IDEOGRAPH-") + hex;
        }
        return "";
    }
    return "";
}
