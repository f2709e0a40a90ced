#include "engine/implicit_combiner.h"

#include "definitions/definitions_table.h"
#include "definitions/utf8.h"
#include "engine/normalization.h"

#include <algorithm>

std::u16string baseText;
std::vector<std::int32_t> addedCharacters;
std::int32_t numericValue = 0;
CombinerStatus combinerStatus = CombinerStatus::open;
PendingArrow pendingArrow = PendingArrow::none;
RuleUseList ruleUse;

bool RuleUseList::Entry::names(const std::u16string& ruleCharacter) const
{
    return ruleCharacter.size() == length && std::equal(ruleCharacter.begin(), ruleCharacter.end(), units);
}

RuleUse& RuleUseList::operator[](const std::u16string& ruleCharacter)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (entries[i].names(ruleCharacter)) return entries[i].use;
    }
    for (Entry& entry : overflow) {
        if (entry.names(ruleCharacter)) return entry.use;
    }
    // Rules are named by one or two units; the combiner looks up no others.
    Entry added;
    added.length = std::min<std::size_t>(ruleCharacter.size(), 2);
    std::copy_n(ruleCharacter.begin(), added.length, added.units);
    if (count < inPlace) {
        entries[count] = added;
        return entries[count++].use;
    }
    return overflow.emplace_back(added).use;
}

void RuleUseList::clear()
{
    count = 0;
    overflow.clear();
}

namespace {

const std::u16string decimalReferenceMarker = u"&#";
const std::u16string hexadecimalReferenceMarker = u"&#x";
const std::u16string bareHexadecimalMarker = u"#x";
constexpr std::int32_t semicolon = u';';
constexpr std::int32_t codePointLimit = 0x110000;
// In bare entry no further digit can keep the value below the limit from here on.
constexpr std::int32_t bareEntryCompleteValue = 0x11000;
constexpr std::size_t bareEntryMaximumDigits = 6;

CombinerStatus answer(CombinerStatus status)
{
    combinerStatus = status;
    return status;
}

CombinerStatus reject()
{
    return answer(CombinerStatus::rejected);
}

int decimalDigitValue(char16_t unit)
{
    return unit >= u'0' && unit <= u'9' ? unit - u'0' : -1;
}

int hexadecimalDigitValue(char16_t unit)
{
    if (unit >= u'0' && unit <= u'9') return unit - u'0';
    if (unit >= u'A' && unit <= u'F') return unit - u'A' + 10;
    if (unit >= u'a' && unit <= u'f') return unit - u'a' + 10;
    return -1;
}

bool inNumericEntry()
{
    // Every marker is two or three units; a base is one or two.
    if (baseText.size() < 2 || (baseText[0] != u'&' && baseText[0] != u'#')) return false;
    return baseText == decimalReferenceMarker || baseText == hexadecimalReferenceMarker ||
           baseText == bareHexadecimalMarker;
}

// Appends one code point of the combiner's lists; values that are no code
// point at all (a rule may hold any 32-bit number) become U+FFFD.
void appendCodePoint(std::u16string& text, std::int32_t value)
{
    const auto codePoint = static_cast<std::uint32_t>(value);
    appendUtf16(text, codePoint < static_cast<std::uint32_t>(codePointLimit) ? codePoint : 0xFFFD);
}

CombinerStatus numericStep(const std::u16string& token)
{
    if (token.size() != 1) {
        return reject();
    }
    const char16_t unit = token[0];
    if (unit == u';') {
        if (baseText == bareHexadecimalMarker) {
            return reject();
        }
        addedCharacters.push_back(semicolon);
        return answer(CombinerStatus::complete);
    }
    std::int32_t candidate = 0;
    if (baseText == decimalReferenceMarker) {
        if (addedCharacters.empty() && (unit == u'x' || unit == u'X')) {
            baseText = hexadecimalReferenceMarker;
            return answer(CombinerStatus::open);
        }
        const int digit = decimalDigitValue(unit);
        if (digit < 0) {
            return reject();
        }
        candidate = numericValue * 10 + digit;
    } else {
        const int digit = hexadecimalDigitValue(unit);
        if (digit < 0) {
            return reject();
        }
        candidate = numericValue * 16 + digit;
    }
    // numericValue stays below the limit, so the candidate cannot overflow.
    if (candidate >= codePointLimit) {
        return reject();
    }
    numericValue = candidate;
    addedCharacters.push_back(unit);
    if (baseText == bareHexadecimalMarker &&
        (numericValue >= bareEntryCompleteValue || addedCharacters.size() >= bareEntryMaximumDigits)) {
        return answer(CombinerStatus::complete);
    }
    return answer(CombinerStatus::open);
}

// Adds a rule's code point for the form the token takes here (arrow, plain or repeated).
CombinerStatus applyRule(const std::u16string& token, const CombiningRule& rule)
{
    RuleUse& use = ruleUse[token];
    const auto addMark = [](std::uint32_t mark) {
        addedCharacters.push_back(static_cast<std::int32_t>(mark));
        pendingArrow = PendingArrow::none;
        return answer(CombinerStatus::open);
    };
    if (pendingArrow == PendingArrow::up && rule.afterUp != 1) {
        if (use.afterUpUsed || rule.afterUp == 0) {
            return reject();
        }
        use.afterUpUsed = true;
        return addMark(rule.afterUp);
    }
    if (pendingArrow == PendingArrow::down && rule.afterDown != 1) {
        if (use.afterDownUsed || rule.afterDown == 0) {
            return reject();
        }
        use.afterDownUsed = true;
        return addMark(rule.afterDown);
    }
    if (use.repeatedUsed) {
        return reject();
    }
    if (use.plainUsed) {
        if (rule.repeated != 0 && !addedCharacters.empty() &&
            addedCharacters.back() == static_cast<std::int32_t>(rule.plain)) {
            use.plainUsed = false;
            use.repeatedUsed = true;
            addedCharacters.back() = static_cast<std::int32_t>(rule.repeated);
            pendingArrow = PendingArrow::none;
            return answer(CombinerStatus::open);
        }
        return reject();
    }
    if (rule.plain == 0) {
        return reject();
    }
    use.plainUsed = true;
    return addMark(rule.plain);
}

CombinerStatus characterStep(const std::u16string& token)
{
    if (token.size() > 2) {
        if (token == u"[Up]") {
            pendingArrow = PendingArrow::up;
            return answer(CombinerStatus::open);
        }
        if (token == u"[Down]") {
            pendingArrow = PendingArrow::down;
            return answer(CombinerStatus::open);
        }
        return reject();
    }
    const auto rule = implicitCombiningRules.find(token);
    if (rule == implicitCombiningRules.end()) {
        if (pendingArrow == PendingArrow::none && baseText.empty()) {
            baseText = token;
            // Rule characters typed before the base finish the combination with it.
            return answer(addedCharacters.empty() ? CombinerStatus::open : CombinerStatus::complete);
        }
        return reject();
    }
    return applyRule(token, rule->second);
}

// Appends the NFC form of text to out, nothing when it cannot be
// normalised. Within out's capacity nothing is allocated.
void appendNormalized(std::u16string& out, const std::u16string& text)
{
    if (text.empty()) {
        return;
    }
    const int length = static_cast<int>(text.size());
    const int estimate = normalizeNfc(text.data(), length, nullptr, 0);
    if (estimate <= 0) {
        return;
    }
    const std::size_t start = out.size();
    out.resize(start + static_cast<std::size_t>(estimate));
    const int actual = normalizeNfc(text.data(), length, out.data() + start, estimate);
    // The first answer is only an estimate: keep exactly the units written.
    out.resize(start + static_cast<std::size_t>(actual > 0 ? actual : 0));
}

} // namespace

CombinerStatus combineToken(const std::u16string& token)
{
    if (combinerStatus != CombinerStatus::open) {
        return reject();
    }
    if (token.size() == 1 && token[0] == u'\r') {
        return answer(CombinerStatus::complete);
    }
    if (baseText.size() == 1 && token.size() == 1 && addedCharacters.empty() && pendingArrow == PendingArrow::none) {
        if (baseText == u"&" && token == u"#") {
            baseText = decimalReferenceMarker;
            return answer(CombinerStatus::open);
        }
        const int high = hexadecimalDigitValue(baseText[0]);
        const int low = hexadecimalDigitValue(token[0]);
        if (high >= 0 && low >= 0) {
            addedCharacters.push_back(baseText[0]);
            addedCharacters.push_back(token[0]);
            baseText = bareHexadecimalMarker;
            numericValue = high * 16 + low;
            return answer(CombinerStatus::open);
        }
        return characterStep(token);
    }
    if (inNumericEntry()) {
        return numericStep(token);
    }
    return characterStep(token);
}

void appendCombinedText(std::u16string& out)
{
    if (((baseText == decimalReferenceMarker || baseText == hexadecimalReferenceMarker) &&
         addedCharacters.size() >= 2 && addedCharacters.back() == semicolon) ||
        (baseText == bareHexadecimalMarker && !addedCharacters.empty())) {
        appendCodePoint(out, numericValue);
        return;
    }
    // The text before normalisation, in storage kept from key to key.
    static std::u16string composed;
    composed.assign(baseText);
    for (const std::int32_t value : addedCharacters) {
        appendCodePoint(composed, value);
    }
    appendNormalized(out, composed);
    if (pendingArrow == PendingArrow::up) {
        out += u"[Up]";
    } else if (pendingArrow == PendingArrow::down) {
        out += u"[Down]";
    }
}

std::u16string combinedText()
{
    std::u16string text;
    appendCombinedText(text);
    return text;
}

void resetCombiner()
{
    baseText.clear();
    addedCharacters.clear();
    ruleUse.clear();
    numericValue = 0;
    combinerStatus = CombinerStatus::open;
    pendingArrow = PendingArrow::none;
}
