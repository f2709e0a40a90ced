// The two simulated layouts: characters, dead keys and their combinations,
// scan codes and key names, after the system's US and US International
// layouts.
#include "platform/sim/simulated_layouts.h"

#include "engine/key_codes.h"

#include <algorithm>
#include <string_view>

namespace {

struct KeyCharacters {
    unsigned virtualKey;
    unsigned scanCode;
    char16_t plain, shifted, control; // 0: none
};

const KeyCharacters characterKeys[] = {
    {0x31, 0x02, u'1', u'!', 0}, {0x32, 0x03, u'2', u'@', 0}, {0x33, 0x04, u'3', u'#', 0},
    {0x34, 0x05, u'4', u'$', 0}, {0x35, 0x06, u'5', u'%', 0}, {0x36, 0x07, u'6', u'^', 0},
    {0x37, 0x08, u'7', u'&', 0}, {0x38, 0x09, u'8', u'*', 0}, {0x39, 0x0A, u'9', u'(', 0},
    {0x30, 0x0B, u'0', u')', 0}, {0xBD, 0x0C, u'-', u'_', 0}, {0xBB, 0x0D, u'=', u'+', 0},
    {0x08, 0x0E, 0x08, 0x08, 0x7F}, {0x09, 0x0F, u'\t', u'\t', 0}, {0xDB, 0x1A, u'[', u'{', 0x1B},
    {0xDD, 0x1B, u']', u'}', 0x1D}, {0x0D, 0x1C, u'\r', u'\r', u'\n'}, {0xBA, 0x27, u';', u':', 0},
    {0xDE, 0x28, u'\'', u'"', 0}, {0xC0, 0x29, u'`', u'~', 0}, {0xDC, 0x2B, u'\\', u'|', 0x1C},
    {0xBC, 0x33, u',', u'<', 0}, {0xBE, 0x34, u'.', u'>', 0}, {0xBF, 0x35, u'/', u'?', 0},
    {0x20, 0x39, u' ', u' ', u' '}, {0x1B, 0x01, 0x1B, 0x1B, 0x1B}, {0x6A, 0x37, u'*', u'*', 0},
    {0x6D, 0x4A, u'-', u'-', 0}, {0x6B, 0x4E, u'+', u'+', 0}, {0x6E, 0x53, u'.', u'.', 0},
    {0x6F, 0x35, u'/', u'/', 0}, {0x67, 0x47, u'7', u'7', 0}, {0x68, 0x48, u'8', u'8', 0},
    {0x69, 0x49, u'9', u'9', 0}, {0x64, 0x4B, u'4', u'4', 0}, {0x65, 0x4C, u'5', u'5', 0},
    {0x66, 0x4D, u'6', u'6', 0}, {0x61, 0x4F, u'1', u'1', 0}, {0x62, 0x50, u'2', u'2', 0},
    {0x63, 0x51, u'3', u'3', 0}, {0x60, 0x52, u'0', u'0', 0},
};

// Scan codes of the letters A to Z.
const unsigned letterScanCodes[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
                                      0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

struct KeyScanCode {
    unsigned virtualKey, scanCode;
};

// Keys without characters.
const KeyScanCode otherScanCodes[] = {
    {0x10, 0x2A}, {0xA0, 0x2A}, {0xA1, 0x36}, {0x11, 0x1D}, {0xA2, 0x1D}, {0xA3, 0x1D}, {0x12, 0x38},
    {0xA4, 0x38}, {0xA5, 0x38}, {0x14, 0x3A}, {0x90, 0x45}, {0x91, 0x46}, {0x2D, 0x52}, {0x2E, 0x53},
    {0x24, 0x47}, {0x23, 0x4F}, {0x21, 0x49}, {0x22, 0x51}, {0x25, 0x4B}, {0x26, 0x48}, {0x27, 0x4D},
    {0x28, 0x50}, {0x5D, 0x5D}, {0x5B, 0x5B}, {0x5C, 0x5C}, {0x7A, 0x57}, {0x7B, 0x58},
};

const KeyCharacters* charactersOf(unsigned virtualKey)
{
    for (const KeyCharacters& key : characterKeys) {
        if (key.virtualKey == virtualKey) return &key;
    }
    return nullptr;
}

bool isLetter(unsigned virtualKey) { return virtualKey >= 0x41 && virtualKey <= 0x5A; }

// The accent a dead key of US International stores; 0 for a live key.
char16_t deadKeyOf(unsigned virtualKey, bool shift)
{
    if (simulatedKeyboard.layout != SimulatedLayout::usInternational) return 0;
    if (virtualKey == 0xDE) return shift ? u'"' : u'\'';
    if (virtualKey == 0xC0) return shift ? u'~' : u'`';
    if (virtualKey == 0x36 && shift) return u'^';
    return 0;
}

// Accent, base characters, and the accented characters in the same order.
struct DeadKeyCombinations {
    char16_t accent;
    std::u16string_view bases;
    std::u16string_view results;
};

const DeadKeyCombinations combinations[] = {
    {u'\'', u"aAeEiIoOuUyYcC", u"áÁéÉíÍóÓúÚýÝçÇ"},
    {u'"', u"aAeEiIoOuUy", u"äÄëËïÏöÖüÜÿ"},
    {u'`', u"aAeEiIoOuU", u"àÀèÈìÌòÒùÙ"},
    {u'~', u"aAoOnN", u"ãÃõÕñÑ"},
    {u'^', u"aAeEiIoOuU", u"âÂêÊîÎôÔûÛ"},
};

char16_t combine(char16_t accent, char16_t base)
{
    for (const DeadKeyCombinations& entry : combinations) {
        if (entry.accent != accent) continue;
        const auto at = entry.bases.find(base);
        return at == std::u16string_view::npos ? 0 : entry.results[at];
    }
    return 0;
}

// The character of a live key under the modifiers; 0 when it gives none.
char16_t characterOf(unsigned virtualKey, bool shift, bool control, bool capsLock)
{
    if (isLetter(virtualKey)) {
        if (control) return static_cast<char16_t>(virtualKey - 0x40);
        const bool upper = shift != capsLock;
        return static_cast<char16_t>(upper ? virtualKey : virtualKey + 0x20);
    }
    const KeyCharacters* key = charactersOf(virtualKey);
    if (key == nullptr) return 0;
    if (control) return key->control;
    return shift ? key->shifted : key->plain;
}

int writeUnits(std::u16string_view units, char16_t* buffer, int bufferSize)
{
    const int count = std::min(static_cast<int>(units.size()), bufferSize);
    std::copy_n(units.begin(), count, buffer);
    if (count < bufferSize) buffer[count] = 0;
    return count;
}

} // namespace

int translateKey(unsigned virtualKey, const std::uint8_t keyState[256], char16_t* buffer, int bufferSize)
{
    if (buffer == nullptr || bufferSize <= 0 || virtualKey > 0xFF) return 0;
    const bool shift = (keyState[VK_SHIFT] & 0x80) != 0;
    const bool control = (keyState[VK_CONTROL] & 0x80) != 0;
    const bool alt = (keyState[VK_MENU] & 0x80) != 0;
    const bool capsLock = (keyState[VK_CAPITAL] & 0x01) != 0;
    if (control && alt) return 0; // AltGr: neither layout has characters there

    const char16_t deadKey = control ? 0 : deadKeyOf(virtualKey, shift);
    const char16_t character = deadKey != 0 ? 0 : characterOf(virtualKey, shift, control, capsLock);
    char16_t& stored = simulatedKeyboard.storedDeadKey;

    if (stored == 0) {
        if (deadKey != 0) {
            stored = deadKey;
            writeUnits(std::u16string_view(&deadKey, 1), buffer, bufferSize);
            return -1;
        }
        return character == 0 ? 0 : writeUnits(std::u16string_view(&character, 1), buffer, bufferSize);
    }
    if (deadKey == 0 && character == 0) return 0; // the accent waits for a key with characters
    const char16_t accent = stored;
    stored = 0;
    if (deadKey != 0) {
        const char16_t both[2] = {accent, deadKey};
        return writeUnits(std::u16string_view(both, 2), buffer, bufferSize);
    }
    if (character == u' ') return writeUnits(std::u16string_view(&accent, 1), buffer, bufferSize);
    if (const char16_t combined = combine(accent, character)) {
        return writeUnits(std::u16string_view(&combined, 1), buffer, bufferSize);
    }
    const char16_t both[2] = {accent, character};
    return writeUnits(std::u16string_view(both, 2), buffer, bufferSize);
}

SimulatedKey standardKey(unsigned virtualKey)
{
    struct Entry {
        unsigned virtualKey, scanCode;
        bool extended;
    };
    static const Entry extendedKeys[] = {
        {0x2D, 0x52, true}, {0x2E, 0x53, true}, {0x24, 0x47, true}, {0x23, 0x4F, true},
        {0x21, 0x49, true}, {0x22, 0x51, true}, {0x25, 0x4B, true}, {0x26, 0x48, true},
        {0x27, 0x4D, true}, {0x28, 0x50, true}, {0x5D, 0x5D, true}, {0x5B, 0x5B, true},
        {0x90, 0x45, true}, {0x6F, 0x35, true},
    };
    for (const Entry& entry : extendedKeys) {
        if (entry.virtualKey == virtualKey) return {entry.virtualKey, entry.scanCode, true};
    }
    return {virtualKey, simulatedScanCode(virtualKey), false};
}

unsigned simulatedScanCode(unsigned virtualKey)
{
    if (isLetter(virtualKey)) return letterScanCodes[virtualKey - 0x41];
    if (virtualKey >= 0x70 && virtualKey <= 0x79) return 0x3B + (virtualKey - 0x70); // F1 to F10
    for (const KeyScanCode& key : otherScanCodes) {
        if (key.virtualKey == virtualKey) return key.scanCode;
    }
    if (const KeyCharacters* key = charactersOf(virtualKey)) return key->scanCode;
    return 0;
}

std::u16string simulatedKeyName(unsigned scanCode, bool extended)
{
    struct Name {
        unsigned scanCode;
        const char16_t* name;
    };
    static const Name extendedNames[] = {
        {0x1C, u"Num Enter"}, {0x1D, u"Right Ctrl"}, {0x35, u"Num /"}, {0x37, u"Prnt Scrn"},
        {0x38, u"Right Alt"}, {0x45, u"Num Lock"}, {0x47, u"Home"}, {0x48, u"Up"},
        {0x49, u"Page Up"}, {0x4B, u"Left"}, {0x4D, u"Right"}, {0x4F, u"End"},
        {0x50, u"Down"}, {0x51, u"Page Down"}, {0x52, u"Insert"}, {0x53, u"Delete"},
        {0x5B, u"Left Windows"}, {0x5C, u"Right Windows"}, {0x5D, u"Application"},
    };
    static const Name names[] = {
        {0x01, u"Esc"}, {0x0E, u"Backspace"}, {0x0F, u"Tab"}, {0x1C, u"Enter"},
        {0x1D, u"Ctrl"}, {0x2A, u"Shift"}, {0x36, u"Right Shift"}, {0x37, u"Num *"},
        {0x38, u"Alt"}, {0x39, u"Space"}, {0x3A, u"Caps Lock"}, {0x45, u"Pause"},
        {0x46, u"Scroll Lock"}, {0x47, u"Num 7"}, {0x48, u"Num 8"}, {0x49, u"Num 9"},
        {0x4A, u"Num -"}, {0x4B, u"Num 4"}, {0x4C, u"Num 5"}, {0x4D, u"Num 6"},
        {0x4E, u"Num +"}, {0x4F, u"Num 1"}, {0x50, u"Num 2"}, {0x51, u"Num 3"},
        {0x52, u"Num 0"}, {0x53, u"Num Del"}, {0x57, u"F11"}, {0x58, u"F12"},
    };
    const Name* first = extended ? std::begin(extendedNames) : std::begin(names);
    const Name* last = extended ? std::end(extendedNames) : std::end(names);
    for (const Name* entry = first; entry != last; ++entry) {
        if (entry->scanCode == scanCode) return entry->name;
    }
    if (extended) return {};
    if (scanCode >= 0x3B && scanCode <= 0x43) return u"F" + std::u16string(1, static_cast<char16_t>(u'1' + (scanCode - 0x3B)));
    if (scanCode == 0x44) return u"F10";
    // Keys with characters are named by their unshifted character, letters in capitals.
    for (unsigned letter = 0; letter < 26; ++letter) {
        if (letterScanCodes[letter] == scanCode) return std::u16string(1, static_cast<char16_t>(u'A' + letter));
    }
    for (const KeyCharacters& key : characterKeys) {
        const bool mainBlock = key.virtualKey < 0x60 || key.virtualKey >= 0xBA;
        if (key.scanCode == scanCode && mainBlock) return std::u16string(1, key.plain);
    }
    return {};
}

bool keyForCharacter(char16_t character, SimulatedKey& key, bool& shift)
{
    if (character >= u'a' && character <= u'z') {
        key = standardKey(character - u'a' + 0x41);
        shift = false;
        return true;
    }
    if (character >= u'A' && character <= u'Z') {
        key = standardKey(character);
        shift = true;
        return true;
    }
    // The main block first, so that digits and signs are not taken from the keypad.
    for (const KeyCharacters& entry : characterKeys) {
        if (entry.plain == character || entry.shifted == character) {
            key = standardKey(entry.virtualKey);
            shift = entry.plain != character;
            return true;
        }
    }
    return false;
}
