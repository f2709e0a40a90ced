// How much of what the X11 compose table for en_US.UTF-8 offers the default
// definitions let a user type. The table ships with Debian's libx11-data; the
// measure counts the Latin and Greek letters, punctuation, symbols and
// numbers it produces (beyond ASCII, which the keyboard has) and checks each
// against what the default file types: a definition, or the combiner from a
// keyboard character and one or two marks. Native only: the character
// categories come from utf8proc, which the Windows build does not link.
#ifndef _WIN32

#include "settings/text_conversion.h"
#include "support/shipped_definitions.h"

#include <gtest/gtest.h>
#include <utf8proc.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

const char* const composeTable = "/usr/share/X11/locale/en_US.UTF-8/Compose";

// The result of every table line that produces exactly one character.
std::set<char32_t> composeResults()
{
    std::set<char32_t> results;
    std::ifstream table(composeTable);
    std::string line;
    while (std::getline(table, line)) {
        if (line.empty() || line[0] != '<') continue;
        const auto colon = line.find(':');
        const auto open = line.find('"', colon == std::string::npos ? line.size() : colon);
        if (open == std::string::npos) continue;
        std::string text;
        std::size_t i = open + 1;
        for (; i < line.size() && line[i] != '"'; ++i) {
            if (line[i] == '\\' && i + 1 < line.size()) ++i;
            text += line[i];
        }
        if (i >= line.size()) continue;
        const std::u32string codePoints = utf8ToCodePoints(text);
        if (codePoints.size() == 1) results.insert(codePoints[0]);
    }
    return results;
}

bool within(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

// Latin and Greek letters, punctuation, symbols and numbers beyond ASCII.
// Letters count only in the Latin and Greek blocks; nothing counts in the
// East Asian blocks except the circled numbers 21 to 50.
bool counted(char32_t c)
{
    if (c < 0xA0) return false;
    const bool eastAsian = within(c, 0x2E80, 0xA4CF) || within(c, 0xAC00, 0xD7AF) || within(c, 0xF900, 0xFAFF) ||
                           within(c, 0xFE30, 0xFE4F) || within(c, 0xFF00, 0xFFEF) || within(c, 0x20000, 0x3FFFF);
    if (eastAsian) return within(c, 0x3251, 0x325F) || within(c, 0x32B1, 0x32BF);
    switch (utf8proc_category(static_cast<utf8proc_int32_t>(c))) {
    case UTF8PROC_CATEGORY_LU:
    case UTF8PROC_CATEGORY_LL:
    case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LM:
    case UTF8PROC_CATEGORY_LO:
        return within(c, 0xA0, 0x2FF) || within(c, 0x370, 0x3FF) || within(c, 0x1D00, 0x1DBF) ||
               within(c, 0x1E00, 0x1FFF) || within(c, 0x2070, 0x209F) || within(c, 0x2100, 0x214F) ||
               within(c, 0x2C60, 0x2C7F) || within(c, 0xA720, 0xA7FF) || within(c, 0xAB30, 0xAB6F) ||
               within(c, 0xFB00, 0xFB06);
    case UTF8PROC_CATEGORY_PC:
    case UTF8PROC_CATEGORY_PD:
    case UTF8PROC_CATEGORY_PS:
    case UTF8PROC_CATEGORY_PE:
    case UTF8PROC_CATEGORY_PI:
    case UTF8PROC_CATEGORY_PF:
    case UTF8PROC_CATEGORY_PO:
    case UTF8PROC_CATEGORY_SM:
    case UTF8PROC_CATEGORY_SC:
    case UTF8PROC_CATEGORY_SK:
    case UTF8PROC_CATEGORY_SO:
    case UTF8PROC_CATEGORY_ND:
    case UTF8PROC_CATEGORY_NL:
    case UTF8PROC_CATEGORY_NO:
    case UTF8PROC_CATEGORY_ZS:
    case UTF8PROC_CATEGORY_CF:
        return true;
    default:
        return false;
    }
}

std::string utf8(char32_t c)
{
    std::u16string text;
    appendUtf16(text, c);
    return toUtf8(text);
}

char32_t nfc(char32_t c)
{
    const std::string text = utf8(c);
    utf8proc_uint8_t* composed = utf8proc_NFC(reinterpret_cast<const utf8proc_uint8_t*>(text.c_str()));
    const std::u32string codePoints = utf8ToCodePoints(reinterpret_cast<const char*>(composed));
    std::free(composed);
    return codePoints.size() == 1 ? codePoints[0] : c;
}

// Everything one sequence of the default file types as a single character,
// with the keyboard characters and the extra bases as bases.
std::set<char32_t> typeable(const std::u16string& extraBases = {})
{
    std::set<char32_t> typed;
    const auto add = [&typed](const std::u16string& text) {
        const std::string bytes = toUtf8(text);
        const std::u32string codePoints = utf8ToCodePoints(bytes);
        if (codePoints.size() == 1) typed.insert(codePoints[0]);
    };
    for (const auto& [name, value] : definitions.items()) {
        if (value.is_string()) add(utf8ToUtf16(value.get<std::string>()));
    }
    std::vector<std::vector<std::u16string>> marks = {{}};
    for (const auto& [character, rule] : implicitCombiningRules) {
        marks.push_back({character});
        if (rule.repeated > 1) marks.push_back({character, character});
        if (rule.afterUp > 1) marks.push_back({u"[Up]", character});
        if (rule.afterDown > 1) marks.push_back({u"[Down]", character});
    }
    const std::size_t single = marks.size();
    for (std::size_t i = 1; i < single; ++i) {
        for (std::size_t j = 1; j < single; ++j) {
            std::vector<std::u16string> both = marks[i];
            both.insert(both.end(), marks[j].begin(), marks[j].end());
            marks.push_back(both);
        }
    }
    std::u16string bases = extraBases;
    for (char16_t b = 0x21; b < 0x7F; ++b) bases += b;
    for (const char16_t b : bases) {
        const std::u16string base(1, b);
        if (implicitCombiningRules.count(base)) continue;
        for (const auto& m : marks) {
            std::vector<std::u16string> marksFirst = m;
            marksFirst.push_back(base);
            add(shipped::typedText(marksFirst));
            std::vector<std::u16string> baseFirst = {base};
            baseFirst.insert(baseFirst.end(), m.begin(), m.end());
            baseFirst.push_back(u"\r");
            add(shipped::typedText(baseFirst));
        }
    }
    return typed;
}

// The families left out on purpose, for the report.
std::string family(char32_t c)
{
    if (within(c, 0x2336, 0x237A) || c == 0x2395) return "APL symbols";
    if (within(c, 0x1D100, 0x1D1FF)) return "musical symbols";
    if (c >= 0x1F000) return "pictographs";
    if (within(c, 0x1F00, 0x1FFF) || within(c, 0x370, 0x3FF)) return "Greek";
    if (within(c, 0x2190, 0x22FF) || within(c, 0x2A00, 0x2AFF)) return "mathematics";
    return "other";
}

class ComposeCoverage : public shipped::DefaultsInForce {};

struct Coverage {
    std::size_t counted = 0;
    std::size_t covered = 0;
    std::map<std::string, std::string> missing; // by family
};

Coverage measure(const std::set<char32_t>& offered, const std::set<char32_t>& typed)
{
    Coverage coverage;
    for (const char32_t c : offered) {
        if (!counted(c)) continue;
        ++coverage.counted;
        if (typed.count(c) || typed.count(nfc(c))) {
            ++coverage.covered;
        } else {
            coverage.missing[family(c)] += utf8(c);
        }
    }
    return coverage;
}

double percent(const Coverage& coverage)
{
    return 100.0 * static_cast<double>(coverage.covered) / static_cast<double>(coverage.counted);
}

TEST_F(ComposeCoverage, DefaultsTypeWhatTheComposeTableOffers)
{
    const std::set<char32_t> offered = composeResults();
    ASSERT_GT(offered.size(), 1000u) << composeTable << " is missing or unreadable (package libx11-data)";
    const Coverage us = measure(offered, typeable());
    std::cout << "X11 compose coverage: " << us.covered << " of " << us.counted << " characters (" << percent(us)
              << " %)\n";
    for (const auto& [name, characters] : us.missing) {
        std::cout << "  not typed, " << name << " (" << utf8ToCodePoints(characters).size() << "): " << characters
                  << "\n";
    }
    RecordProperty("covered", static_cast<int>(us.covered));
    RecordProperty("counted", static_cast<int>(us.counted));
    EXPECT_GE(percent(us), 89.0);

    // The compose table builds polytonic Greek from the keys of a Greek
    // layout; with such a layout the Greek letters are bases too.
    std::u16string greek;
    for (char16_t c = u'α'; c <= u'ω'; ++c) greek += c;
    for (char16_t c = u'Α'; c <= u'Ω'; ++c) {
        if (c != 0x03A2) greek += c; // no capital final sigma
    }
    const Coverage withGreek = measure(offered, typeable(greek));
    std::cout << "  with a Greek layout as well: " << withGreek.covered << " of " << withGreek.counted << " ("
              << percent(withGreek) << " %)\n";
    EXPECT_GT(withGreek.covered, us.covered);
}

} // namespace

#endif
