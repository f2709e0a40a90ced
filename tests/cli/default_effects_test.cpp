// What an imported file does to the default definitions once merged over them.
#include "import/default_effects.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;
using Lines = std::vector<std::string>;

ComposeImport importedFrom(const std::vector<std::pair<std::string, std::string>>& definitions)
{
    ComposeImport imported;
    std::size_t line = 0;
    for (const auto& [name, value] : definitions) imported.definitions[name] = {value, {"x.XCompose", ++line}};
    return imported;
}

TEST(DefaultEffects, EachKindWithItsCountAndExamples)
{
    struct Case {
        const char* what;
        json defaults;
        std::vector<std::pair<std::string, std::string>> imported; // each on the next line of x.XCompose
        Lines report;
    };
    const std::vector<Case> cases = {
        {"nothing changes", {{"ss", "\xC3\x9F"}, {"a", nullptr}}, {{"ss", "\xC3\x9F"}, {"ab", "1"}},
         {"no default definition of d.jsonc gets a different result or can no longer be typed"}},
        {"a different result", {{"ss", "\xC3\x9F"}, {"ae", "\xC3\xA6"}}, {{"ae", "\xC3\xA6"}, {"ss", "sz"}},
         {"1 default definition of d.jsonc gets a different result: \"ss\" (\"\xC3\x9F\" becomes \"sz\") at x.XCompose:2"}},
        {"a name that defined nothing is no override", {{"q", nullptr}}, {{"q", "Q"}},
         {"no default definition of d.jsonc gets a different result or can no longer be typed"}},
        {"defaults a shorter imported name blocks", {{"abc", "1"}, {"abd", "2"}, {"x", "3"}}, {{"ab", "9"}},
         {"2 default definitions of d.jsonc can no longer be typed (a shorter imported name completes first): "
          "\"abc\" by \"ab\" at x.XCompose:1; \"abd\" by \"ab\" at x.XCompose:1"}},
        {"a default blocked already is not the import's doing", {{"a", "1"}, {"ab", "2"}}, {{"a", "3"}},
         {"1 default definition of d.jsonc gets a different result: \"a\" (\"1\" becomes \"3\") at x.XCompose:1"}},
        {"imported names a default blocks", {{"[Up]", "\xE2\x86\x91"}}, {{"[Up]2", "\xC2\xB2"}, {"[Up]3", "\xC2\xB3"}},
         {"2 imported definitions can never be typed with d.jsonc (a shorter default name completes first): "
          "\"[Up]2\" at x.XCompose:1 by \"[Up]\"; \"[Up]3\" at x.XCompose:2 by \"[Up]\""}},
        {"more than three: the first three",
         {{"a1", "x"}, {"a2", "x"}, {"a3", "x"}, {"a4", "x"}}, {{"a", "y"}},
         {"4 default definitions of d.jsonc can no longer be typed (a shorter imported name completes first), the "
          "first: \"a1\" by \"a\" at x.XCompose:1; \"a2\" by \"a\" at x.XCompose:1; \"a3\" by \"a\" at x.XCompose:1"}},
        {"a default file that cannot be used", json(json::value_t::discarded), {{"a", "b"}},
         {"what the file does to the default definitions is not known: d.jsonc cannot be used"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(defaultEffectsReport(c.defaults, "d.jsonc", importedFrom(c.imported)), c.report) << c.what;
    }
}

} // namespace
