#pragma once
// The section of a definitions file that each top-level member stands in.
// A section begins with a comment block of three lines at the top level of
// the object: a rule of "=" signs, the section's title, and (after any lines
// of explanation) a closing rule:
//     // ======================================================================
//     // Letters that no base and mark make
//     // ...
//     // ======================================================================
// Members before the first such block have no section ("").
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct DefinitionSections {
    // Member name (decoded from its JSON string) -> section title. A name that
    // occurs twice takes the section of its later occurrence, as the reader
    // keeps the later member.
    std::map<std::string, std::string> ofMember;
    // The titles of the sections that hold members, in the file's order
    // ("" first when members come before the first section).
    std::vector<std::string> inOrder;
};

// Text that is not valid JSON gives what could be read.
DefinitionSections memberSections(std::string_view text);
