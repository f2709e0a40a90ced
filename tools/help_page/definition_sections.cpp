#include "definition_sections.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

bool isRule(std::string_view comment)
{
    return comment.size() >= 10 && comment.find_first_not_of('=') == std::string_view::npos;
}

} // namespace

DefinitionSections memberSections(std::string_view text)
{
    DefinitionSections sections;
    enum class Block { none, expectTitle, inside } block = Block::none;
    std::string section;
    int depth = 0;
    bool expectKey = false;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            const std::size_t end = std::min(text.find('\n', i), text.size());
            const std::string_view comment = trimmed(text.substr(i + 2, end - i - 2));
            if (depth == 1) {
                if (isRule(comment)) {
                    block = block == Block::none ? Block::expectTitle : Block::none;
                } else if (block == Block::expectTitle && !comment.empty()) {
                    section = std::string(comment);
                    block = Block::inside;
                }
            }
            i = end;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const std::size_t end = text.find("*/", i + 2);
            i = end == std::string_view::npos ? text.size() : end + 2;
        } else if (c == '"') {
            std::size_t end = i + 1;
            while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
            if (end >= text.size()) break;
            if (depth == 1 && expectKey) {
                const nlohmann::json key = nlohmann::json::parse(text.substr(i, end + 1 - i), nullptr, false);
                if (key.is_string()) {
                    sections.ofMember[key.get<std::string>()] = section;
                    if (std::find(sections.inOrder.begin(), sections.inOrder.end(), section) == sections.inOrder.end()) {
                        sections.inOrder.push_back(section);
                    }
                }
                expectKey = false;
            }
            i = end + 1;
        } else {
            if (c == '{' || c == '[') {
                ++depth;
                if (depth == 1) expectKey = c == '{';
            } else if (c == '}' || c == ']') {
                --depth;
            } else if (c == ',' && depth == 1) {
                expectKey = true;
            }
            ++i;
        }
    }
    return sections;
}
