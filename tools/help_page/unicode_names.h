#pragma once
// Character names from the Unicode Character Database's UnicodeData.txt, as
// the help page shows them beside each result.
#include <istream>
#include <map>
#include <string>
#include <vector>

class UnicodeNames {
public:
    // Reads every line of UnicodeData.txt; lines it cannot read are skipped.
    explicit UnicodeNames(std::istream& unicodeData);

    // The character's name; a control character's name is its Unicode 1.0
    // name; a CJK ideograph's is derived from its code point. "" when the
    // database has none (unassigned code points, Hangul syllables).
    std::string name(char32_t codePoint) const;

    bool empty() const { return names_.empty(); }

private:
    struct Range {
        char32_t first;
        char32_t last;
        std::string label; // "CJK Ideograph Extension A", ...
    };
    std::map<char32_t, std::string> names_;
    std::vector<Range> ranges_;
};
