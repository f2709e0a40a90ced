#pragma once
// The implicit combiner: builds a character from a base and rule characters
// (normalised to NFC), from a character reference (&#233; or &#xE9;), or from
// bare hexadecimal digits. It sees every token of a sequence.
//
// Its state is six globals, which resetCombiner empties at the start of every
// sequence. What the tokens so far make decides what each holds:
//
// | the tokens so far                | baseText                | addedCharacters                | numericValue |
// |----------------------------------|-------------------------|--------------------------------|--------------|
// | nothing                          | empty                   | empty                          | 0            |
// | a base and rule characters, in   | the base (1-2 units);   | the rules' code points, in the | 0            |
// | either order                     | empty before it comes   | order typed                    |              |
// | a decimal reference "&#..."      | "&#"                    | the digits' units, then ';'    | their value  |
// | a hexadecimal reference "&#x..." | "&#x"                   | the digits' units, then ';'    | their value  |
// | bare hexadecimal digits          | "#x"                    | the digits' units (two to six) | their value  |
//
// ruleUse holds, by rule character, the forms the combination has used, and
// pendingArrow an arrow typed and not yet taken by a rule character; neither
// changes in numeric entry. combinerStatus is open while more tokens can be
// taken; complete once the combination is whole (Enter, the ';' of a
// reference, a base after rule characters, six bare digits or a bare value of
// 0x11000 or more); rejected after a token it cannot take, and for every
// token after that until the reset.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class CombinerStatus : int { open = 0, complete = 1, rejected = 2 };
enum class PendingArrow : int { none = 0, up = 1, down = 2 };

// Which forms of one rule character the current combination has used.
struct RuleUse {
    bool plainUsed = false;
    bool repeatedUsed = false;
    bool afterUpUsed = false;
    bool afterDownUsed = false;
};

// The combiner's state, as the table above says.
extern std::u16string baseText;
extern std::vector<std::int32_t> addedCharacters;
extern std::int32_t numericValue;
extern CombinerStatus combinerStatus;
extern PendingArrow pendingArrow;
// The forms used, by rule character. A rule character is one or two units,
// and a combination uses a handful of them: a short list in place, so that
// a key of a running sequence never allocates.
class RuleUseList {
public:
    RuleUse& operator[](const std::u16string& ruleCharacter); // added unused when new
    bool empty() const { return count == 0 && overflow.empty(); }
    void clear();

private:
    struct Entry {
        char16_t units[2] = {};
        std::size_t length = 0;
        RuleUse use;
        bool names(const std::u16string& ruleCharacter) const;
    };
    static constexpr std::size_t inPlace = 16;
    Entry entries[inPlace];
    std::size_t count = 0;
    std::vector<Entry> overflow; // only for combinations of more rule characters than that
};
extern RuleUseList ruleUse;

CombinerStatus combineToken(const std::u16string& token);
std::u16string combinedText();
// The same appended to out: within out's capacity nothing is allocated.
void appendCombinedText(std::u16string& out);
void resetCombiner();
