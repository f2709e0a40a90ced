// One table of combinations, run natively (utf8proc) and under Wine (the
// system's NormalizeString), so both builds are held to the same results.
#include "definitions/definitions_table.h"
#include "engine/implicit_combiner.h"
#include "support/hex_units.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct CombinerCase {
    const char* name;
    std::vector<std::u16string> tokens;
    std::u16string typed;  // the combiner's text, then every refused token
    CombinerStatus status; // after the last token
};

std::string narrow(const std::u16string& text)
{
    return std::string(text.begin(), text.end());
}

void PrintTo(const CombinerCase& c, std::ostream* os) { *os << c.name; }

class ImplicitCombiner : public testing::TestWithParam<CombinerCase> {
protected:
    void SetUp() override
    {
        implicitCombiningRules = {
            {u"'", {0x301, 0x30B, 1, 0x317}},
            {u"^", {0x302, 0, 0, 0x32D}},
            {u".", {0x307, 0, 1, 0x323}},
            {u"\"", {0x308, 0, 1, 0x324}},
            {u"!", {0x1, 0, 1, 1}},
            {u"\xD83D\xDE00", {0x303, 0, 1, 1}},
            {u"?", {0, 0x30B, 0x309, 1}},
        };
        resetCombiner();
    }
    void TearDown() override
    {
        resetDefinitionsTable();
        resetCombiner();
    }
};

// What the engine would type: the combiner's result, then each refused token.
std::u16string typedText(const std::vector<std::u16string>& tokens)
{
    std::u16string leftover;
    for (const auto& token : tokens) {
        if (combineToken(token) == CombinerStatus::rejected) {
            leftover += token;
        }
    }
    return combinedText() + leftover;
}

TEST_P(ImplicitCombiner, TypesTheCombination)
{
    const CombinerCase& c = GetParam();
    const std::u16string typed = typedText(c.tokens);
    EXPECT_EQ(hexUnits(typed), hexUnits(c.typed)) << narrow(typed);
    EXPECT_EQ(combinerStatus, c.status);
}

using S = CombinerStatus;

const CombinerCase combinerCases[] = {
    // Base first, marks after: open until Enter.
    {"base_mark_enter", {u"e", u"'", u"\r"}, u"\u00E9", S::complete},
    {"base_mark_stays_open", {u"e", u"'"}, u"\u00E9", S::open},
    {"mark_first_completes_with_base", {u"'", u"e"}, u"\u00E9", S::complete},
    {"repeated_mark", {u"e", u"'", u"'", u"\r"}, u"e\u030B", S::complete},
    {"third_repeat_refused", {u"e", u"'", u"'", u"'"}, u"e\u030B'", S::rejected},
    {"two_marks_nfc", {u"a", u"^", u"'", u"\r"}, u"\u1EA5", S::complete},
    {"marks_reordered_by_nfc", {u"a", u"^", u"[Down]", u".", u"\r"}, u"\u1EAD", S::complete},
    {"same_class_marks_keep_order", {u"a", u".", u"^", u"\r"}, u"\u0227\u0302", S::complete},
    {"down_arrow", {u"e", u"[Down]", u"'", u"\r"}, u"e\u0317", S::complete},
    {"up_arrow_makes_no_difference", {u"e", u"[Up]", u"'", u"\r"}, u"\u00E9", S::complete},
    {"up_arrow_not_allowed", {u"e", u"[Up]", u"^"}, u"e[Up]^", S::rejected},
    {"later_arrow_replaces_earlier", {u"e", u"[Up]", u"[Down]", u"'", u"\r"}, u"e\u0317", S::complete},
    {"arrow_waiting_at_end", {u"e", u"[Down]"}, u"e[Down]", S::open},
    {"arrow_then_mark_then_base", {u"[Down]", u".", u"e"}, u"\u1EB9", S::complete},
    {"arrow_used_twice_refused", {u"e", u"[Down]", u".", u"[Down]", u"."}, u"\u1EB9[Down].", S::rejected},
    {"no_plain_form_refused", {u"e", u"?"}, u"e?", S::rejected},
    {"after_up_only_form", {u"e", u"[Up]", u"?", u"\r"}, u"\u1EBB", S::complete},
    {"second_base_refused", {u"e", u"q"}, u"eq", S::rejected},
    {"refusal_is_final", {u"e", u"q", u"'", u"\r"}, u"eq'\r", S::rejected},
    {"mark_without_base", {u"'", u"\r"}, u"\u0301", S::complete},
    {"enter_first_is_empty_and_complete", {u"\r"}, u"", S::complete},
    {"named_key_refused", {u"e", u"[Left]"}, u"e[Left]", S::rejected},
    {"long_text_refused", {u"e", u"abc"}, u"eabc", S::rejected},
    {"surrogate_pair_rule", {u"n", u"\xD83D\xDE00", u"\r"}, u"\u00F1", S::complete},
    {"astral_base", {u"\xD835\xDC65", u"'", u"\r"}, u"\xD835\xDC65\u0301", S::complete},
    {"rule_of_u0001", {u"e", u"!", u"\r"}, u"e\u0001", S::complete},

    // Character references.
    {"decimal_reference", {u"&", u"#", u"2", u"3", u"3", u";"}, u"\u00E9", S::complete},
    {"hex_reference", {u"&", u"#", u"x", u"E", u"9", u";"}, u"\u00E9", S::complete},
    {"hex_reference_capital_x", {u"&", u"#", u"X", u"e", u"9", u";"}, u"\u00E9", S::complete},
    {"unfinished_reference_is_text", {u"&", u"#", u"2", u"3", u"3", u"\r"}, u"&#233", S::complete},
    {"unfinished_hex_reference_lower_x", {u"&", u"#", u"X", u"4", u"1"}, u"&#x41", S::open},
    {"reference_without_digits", {u"&", u"#", u";"}, u"&#;", S::complete},
    {"hex_reference_without_digits", {u"&", u"#", u"x", u";"}, u"&#x;", S::complete},
    {"decimal_limit", {u"&", u"#", u"1", u"1", u"1", u"4", u"1", u"1", u"2"}, u"&#1114112", S::rejected},
    {"highest_decimal", {u"&", u"#", u"1", u"1", u"1", u"4", u"1", u"1", u"1", u";"}, u"\xDBFF\xDFFF", S::complete},
    {"hex_limit", {u"&", u"#", u"x", u"1", u"1", u"0", u"0", u"0", u"0"}, u"&#x110000", S::rejected},
    {"astral_reference", {u"&", u"#", u"x", u"1", u"F", u"6", u"0", u"0", u";"}, u"\xD83D\xDE00", S::complete},
    {"no_x_after_digits", {u"&", u"#", u"1", u"x"}, u"&#1x", S::rejected},
    {"reference_refuses_letters", {u"&", u"#", u"a"}, u"&#a", S::rejected},
    {"reference_refuses_long_token", {u"&", u"#", u"[Up]"}, u"&#[Up]", S::rejected},
    {"ampersand_alone", {u"&", u"\r"}, u"&", S::complete},

    // Bare hexadecimal entry.
    {"bare_hex_enter", {u"e", u"9", u"\r"}, u"\u00E9", S::complete},
    {"bare_hex_then_other_key", {u"e", u"9", u"g"}, u"\u00E9g", S::rejected},
    {"bare_hex_refuses_semicolon", {u"e", u"9", u";"}, u"\u00E9;", S::rejected},
    {"bare_hex_astral_complete_at_fifth", {u"1", u"f", u"6", u"0", u"0"}, u"\xD83D\xDE00", S::complete},
    {"bare_hex_six_digits", {u"0", u"0", u"0", u"0", u"e", u"9"}, u"\u00E9", S::complete},
    {"bare_hex_after_complete_refuses", {u"1", u"f", u"6", u"0", u"0", u"0"}, u"\xD83D\xDE00" u"0", S::rejected},
    {"bare_hex_highest", {u"1", u"0", u"f", u"f", u"f", u"f"}, u"\xDBFF\xDFFF", S::complete},
    {"bare_hex_value_zero", {u"0", u"0", u"\r"}, std::u16string(1, u'\0'), S::complete},
    {"not_hex_second", {u"a", u"x"}, u"ax", S::rejected},
    {"superscript_two_not_a_digit", {u"\u00B2", u"3"}, u"\u00B23", S::rejected},
    {"fullwidth_digits_not_digits", {u"\uFF11", u"\uFF12"}, u"\uFF11\uFF12", S::rejected},

    // Tokens the combiner must survive.
    {"empty_token", {u"", u"e", u"'"}, u"\u00E9", S::open},
    {"sixteen_units", {std::u16string(16, u'x')}, std::u16string(16, u'x'), S::rejected},
    {"lone_high_surrogate_base_fails_normalisation", {u"\xD800", u"'", u"\r"}, u"", S::complete},
    {"lone_low_surrogate_with_arrow", {u"\xDC00", u"[Up]"}, u"[Up]", S::open},
    // The system's normalisation refuses noncharacters, as it refuses unpaired
    // surrogates; unassigned and private-use characters pass unchanged.
    {"noncharacter_fdd0_base", {u"\uFDD0", u"'", u"\r"}, u"", S::complete},
    {"noncharacter_fffe_base", {u"\uFFFE", u"'", u"\r"}, u"", S::complete},
    {"astral_noncharacter_base", {u"\xD83F\xDFFE", u"'", u"\r"}, u"", S::complete},
    {"highest_noncharacter_base", {u"\xDBFF\xDFFF", u"'", u"\r"}, u"", S::complete},
    {"unassigned_base", {u"\u0378", u"'", u"\r"}, u"\u0378\u0301", S::complete},
    {"private_use_base", {u"\uE000", u"'", u"\r"}, u"\uE000\u0301", S::complete},
    {"last_before_noncharacters", {u"\uFDCF", u"'", u"\r"}, u"\uFDCF\u0301", S::complete},
};

INSTANTIATE_TEST_SUITE_P(Table, ImplicitCombiner, testing::ValuesIn(combinerCases),
                         [](const testing::TestParamInfo<CombinerCase>& info) { return std::string(info.param.name); });

TEST_F(ImplicitCombiner, ResetEmptiesEveryPartOfTheState)
{
    combineToken(u"e");
    combineToken(u"[Up]");
    combineToken(u"'");
    combineToken(u"[Down]");
    resetCombiner();
    EXPECT_TRUE(baseText.empty());
    EXPECT_TRUE(addedCharacters.empty());
    EXPECT_TRUE(ruleUse.empty());
    EXPECT_EQ(numericValue, 0);
    EXPECT_EQ(combinerStatus, CombinerStatus::open);
    EXPECT_EQ(pendingArrow, PendingArrow::none);
}

TEST_F(ImplicitCombiner, CombinedTextChangesNothing)
{
    combineToken(u"e");
    combineToken(u"'");
    EXPECT_EQ(combinedText(), combinedText());
    EXPECT_EQ(combineToken(u"'"), CombinerStatus::open);
    EXPECT_EQ(combinedText(), u"e\u030B");
}

TEST_F(ImplicitCombiner, NoRulesBeforeTheFirstLoad)
{
    resetDefinitionsTable();
    EXPECT_EQ(combineToken(u"e"), CombinerStatus::open);
    EXPECT_EQ(combineToken(u"'"), CombinerStatus::rejected);
}

TEST_F(ImplicitCombiner, MarkValuesOutsideUnicodeDoNotCrash)
{
    implicitCombiningRules[u"~"] = {0xFFFFFFFF, 0x110000, 1, 1};
    combineToken(u"e");
    combineToken(u"~");
    EXPECT_EQ(hexUnits(combinedText()), hexUnits(u"e\uFFFD"));
}

} // namespace
