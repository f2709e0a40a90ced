#pragma once
// Where the members of a definitions file are written. The reader keeps only
// the last of two members with one name and forgets where anything stood;
// the report needs both, so the text the reader accepted is scanned again:
// every member name of the top-level object, and of the rules object in it,
// with its line, in file order, a name written twice listed twice.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

struct WrittenName {
    std::string name; // decoded, as the reader keys the member
    std::size_t line; // 1-based
};

struct MemberLines {
    std::vector<WrittenName> members; // of the top-level object
    std::vector<WrittenName> rules;   // of the rules object in force (the last one written)

    // The line of the member the reader keeps (the last written); 0 when the name is not written.
    std::size_t memberLine(const std::string& name) const;
    std::size_t ruleLine(const std::string& name) const;

    // The last line of each name, built with the lists: a report looks up
    // every member of a file of thousands.
    std::unordered_map<std::string, std::size_t> lastMemberLines;
    std::unordered_map<std::string, std::size_t> lastRuleLines;
};

// For text that the reader accepts; other text gives what could be scanned.
MemberLines findMemberLines(const std::string& text, const std::string& rulesMember);

// Names written more than once, in the order of their first line, with every line.
struct RepeatedName {
    std::string name;
    std::vector<std::size_t> lines; // in file order
};
std::vector<RepeatedName> repeatedNames(const std::vector<WrittenName>& written);
