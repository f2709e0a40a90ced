#include "import/keysym_table.h"

#include "definitions/hex_digits.h"

#include <unordered_map>

namespace {

struct KeysymRow {
    const char* name;
    std::uint32_t value;
    std::int32_t codePoint; // -1: the definitions name none on this line
};

constexpr KeysymRow keysymRows[] = {
#include "keysym_rows.inc"
};

using KeysymMap = std::unordered_map<std::string_view, Keysym>;

// A name listed without a code point (a deprecated spelling, say) stands for
// the same keysym as the first name of its value that has one.
KeysymMap buildKeysymMap()
{
    std::unordered_map<std::uint32_t, char32_t> characterOfValue;
    for (const KeysymRow& row : keysymRows) {
        if (row.codePoint >= 0) characterOfValue.emplace(row.value, static_cast<char32_t>(row.codePoint));
    }
    KeysymMap map;
    for (const KeysymRow& row : keysymRows) {
        Keysym keysym;
        keysym.value = row.value;
        if (row.codePoint >= 0) {
            keysym.character = static_cast<char32_t>(row.codePoint);
        } else if (const auto found = characterOfValue.find(row.value); found != characterOfValue.end()) {
            keysym.character = found->second;
        }
        map.emplace(row.name, keysym);
    }
    return map;
}

// U<hex>: the Latin-1 keysyms have the character's own value, the others
// the code point plus 0x1000000. A surrogate is no character.
std::optional<Keysym> unicodeKeysym(std::string_view name)
{
    if (name.size() < 2 || name.size() > 9 || name[0] != 'U') return std::nullopt;
    std::uint32_t codePoint = 0;
    for (const char c : name.substr(1)) {
        const int digit = hexDigitValue(c);
        if (digit < 0) return std::nullopt;
        codePoint = codePoint * 16 + static_cast<std::uint32_t>(digit);
    }
    const bool inRange = (codePoint >= 0x20 && codePoint <= 0x7E) || (codePoint >= 0xA0 && codePoint <= 0x10FFFF);
    if (!inRange) return std::nullopt;
    Keysym keysym;
    keysym.value = codePoint < 0x100 ? codePoint : codePoint + 0x1000000;
    if (codePoint < 0xD800 || codePoint > 0xDFFF) keysym.character = static_cast<char32_t>(codePoint);
    return keysym;
}

} // namespace

std::optional<Keysym> findKeysym(std::string_view name)
{
    static const KeysymMap map = buildKeysymMap();
    if (const auto found = map.find(name); found != map.end()) return found->second;
    return unicodeKeysym(name);
}
