#include "ui/file_type_filters.h"

#include <algorithm>

std::optional<std::vector<FileTypeFilter>> parseFileTypeFilters(std::u16string_view text)
{
    std::vector<FileTypeFilter> filters;
    std::size_t start = 0;
    for (;;) {
        const std::size_t nameEnd = text.find(u'|', start);
        if (nameEnd == std::u16string_view::npos || nameEnd == start) {
            return std::nullopt;
        }
        const std::size_t patternStart = nameEnd + 1;
        const std::size_t patternEnd = std::min(text.find(u'|', patternStart), text.size());
        if (patternEnd == patternStart) {
            return std::nullopt;
        }
        filters.push_back({std::u16string(text.substr(start, nameEnd - start)),
                           std::u16string(text.substr(patternStart, patternEnd - patternStart))});
        if (patternEnd == text.size()) {
            return filters;
        }
        start = patternEnd + 1;
        if (start == text.size()) {
            return std::nullopt;
        }
    }
}
