#pragma once
// The file types of a file dialog given as one text: a display name and a
// pattern per type, "|" between a name and its pattern and between one type
// and the next, e.g. "JSON Files|*.json|All Files (*.*)|*.*".
// Pure, in the foundation: it calls no platform service, so the services may
// use it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct FileTypeFilter {
    std::u16string name;
    std::u16string pattern;
    bool operator==(const FileTypeFilter&) const = default;
};

// The types in text order; nothing when the text breaks a rule: every name
// ends at a "|" and is not empty, every pattern is not empty, and a "|" after
// a pattern is followed by a further type.
std::optional<std::vector<FileTypeFilter>> parseFileTypeFilters(std::u16string_view text);
