#pragma once
// The implicit combiner: builds a character from a base and rule characters
// (normalised to NFC), from a character reference (&#233; or &#xE9;), or from
// bare hexadecimal digits. It sees every token of a sequence.
#include <cstdint>
#include <map>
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

// The combiner's state; resetCombiner empties it at the start of every sequence.
extern std::u16string baseText;
extern std::vector<std::int32_t> addedCharacters;
extern std::int32_t numericValue;
extern CombinerStatus combinerStatus;
extern PendingArrow pendingArrow;
extern std::map<std::u16string, RuleUse> ruleUse;

CombinerStatus combineToken(const std::u16string& token);
std::u16string combinedText();
void resetCombiner();
