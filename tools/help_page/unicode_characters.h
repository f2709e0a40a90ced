#pragma once
// What the help page takes from the Unicode Character Database's
// UnicodeData.txt: each character's name, its general category (to tell the
// characters that show nothing) and its canonical decomposition (to find the
// characters the combiner makes).
#include <istream>
#include <map>
#include <string>
#include <vector>

class UnicodeCharacters {
public:
    // Reads every line of UnicodeData.txt; lines it cannot read are skipped.
    explicit UnicodeCharacters(std::istream& unicodeData);

    // The character's name; a control character's name is its Unicode 1.0
    // name; a CJK ideograph's is derived from its code point. "" when the
    // database has none (unassigned code points, Hangul syllables).
    std::string name(char32_t codePoint) const;

    // "Lu", "Mn", "Zs"...; "" for a code point the database does not list.
    std::string category(char32_t codePoint) const;

    // True for a character that leaves no visible trace: white space, a
    // control or a format character (categories Zs, Zl, Zp, Cc, Cf).
    bool showsNothing(char32_t codePoint) const;

    // The full canonical decomposition, applied again to every character it
    // gives; empty for a character that has none (or only a compatibility one).
    std::u32string canonicalDecomposition(char32_t codePoint) const;

    // Every character with a canonical decomposition, in code point order.
    std::vector<char32_t> decomposableCharacters() const;

    bool empty() const { return characters_.empty(); }

private:
    struct Character {
        std::string name;
        std::string category;
        std::u32string decomposition; // one level, as the line gives it
    };
    struct Range {
        char32_t first;
        char32_t last;
        std::string label; // "CJK Ideograph Extension A", ...
        std::string category;
    };
    const Range* rangeOf(char32_t codePoint) const;

    std::map<char32_t, Character> characters_;
    std::vector<Range> ranges_;
};
