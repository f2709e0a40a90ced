#include "natural_order.h"

#include <string>
#include <vector>

namespace {

struct Unit {
    bool number = false;
    std::string text; // the digits of a number, or one key
};

bool isDigitKey(std::string_view key) { return key.size() == 1 && key[0] >= '0' && key[0] <= '9'; }

std::vector<Unit> unitsOf(std::string_view sequence)
{
    std::vector<Unit> units;
    std::size_t i = 0;
    while (i <= sequence.size()) {
        const std::size_t end = std::min(sequence.find(' ', i), sequence.size());
        const std::string_view key = sequence.substr(i, end - i);
        if (isDigitKey(key) && !units.empty() && units.back().number) {
            units.back().text += key;
        } else {
            units.push_back({isDigitKey(key), std::string(key)});
        }
        i = end + 1;
    }
    return units;
}

char folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// <0, 0, >0 as strcmp.
int compareUnits(const Unit& a, const Unit& b)
{
    if (a.number != b.number) return a.number ? -1 : 1;
    if (a.number) {
        const std::string_view x = std::string_view(a.text).substr(std::min(a.text.find_first_not_of('0'), a.text.size()));
        const std::string_view y = std::string_view(b.text).substr(std::min(b.text.find_first_not_of('0'), b.text.size()));
        if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
        if (const int c = x.compare(y); c != 0) return c;
        return a.text.size() == b.text.size() ? 0 : (a.text.size() < b.text.size() ? -1 : 1);
    }
    const std::size_t n = std::min(a.text.size(), b.text.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned char>(folded(a.text[i]));
        const auto y = static_cast<unsigned char>(folded(b.text[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    return a.text.size() == b.text.size() ? 0 : (a.text.size() < b.text.size() ? -1 : 1);
}

// The small letter before its capital where all else is equal.
unsigned char caseSwapped(char c)
{
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c - 'A' + 'a');
    return static_cast<unsigned char>(c);
}

} // namespace

bool sequenceBefore(std::string_view a, std::string_view b)
{
    const std::vector<Unit> x = unitsOf(a);
    const std::vector<Unit> y = unitsOf(b);
    const std::size_t n = std::min(x.size(), y.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (const int c = compareUnits(x[i], y[i]); c != 0) return c < 0;
    }
    if (x.size() != y.size()) return x.size() < y.size();
    const std::size_t m = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < m; ++i) {
        if (a[i] != b[i]) return caseSwapped(a[i]) < caseSwapped(b[i]);
    }
    return a.size() < b.size();
}
