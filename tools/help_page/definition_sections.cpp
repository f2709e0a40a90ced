#include "definition_sections.h"

#include "shared/json_tokens.h"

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
    for (const JsonToken& token : scanJsonWithComments(text)) {
        if (token.depth != 1) continue;
        if (token.kind == JsonTokenKind::lineComment) {
            const std::string_view comment = trimmed(commentText(text, token));
            if (isRule(comment)) {
                block = block == Block::none ? Block::expectTitle : Block::none;
            } else if (block == Block::expectTitle && !comment.empty()) {
                section = std::string(comment);
                block = Block::inside;
            }
        } else if (token.name) {
            if (const std::optional<std::string> name = decodedString(text, token)) {
                sections.ofMember[*name] = section;
                if (std::find(sections.inOrder.begin(), sections.inOrder.end(), section) == sections.inOrder.end()) {
                    sections.inOrder.push_back(section);
                }
            }
        }
    }
    return sections;
}
