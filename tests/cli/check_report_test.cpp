// What `glyphon check` says about the facts the plug-in's code establishes.
#include "check_report.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;
using Lines = std::vector<std::string>;

FileReading reading(const std::string& name, json document)
{
    FileReading file;
    file.name = name;
    file.opened = true;
    file.document = std::move(document);
    return file;
}

FileReading unreadable(const std::string& name)
{
    FileReading file;
    file.name = name;
    return file;
}

FileReading invalid(const std::string& name, std::size_t line, std::size_t column, const std::string& why)
{
    FileReading file = reading(name, json(json::value_t::discarded));
    file.syntaxError = JsonSyntaxError{line, column, why};
    return file;
}

const json rules = {{"'", {"\xCC\x81", "\xCC\x8B", true, false}}};

TEST(CheckReport, AGoodFileGivesOnlyTheSummary)
{
    CheckFacts facts;
    facts.defaults = reading("d.jsonc", {{"e'", "\xC3\xA9"}, {"implicit combining rules", rules}});
    facts.inForce = &facts.defaults.document;
    facts.rulesInForce = 1;
    const CheckReport report = reportCheck(facts);
    EXPECT_EQ(report.lines, (Lines{"1 definition and 1 rule in force"}));
    EXPECT_EQ(report.exitStatus, 0);
}

TEST(CheckReport, WarningsKeepTheExitStatusZero)
{
    CheckFacts facts;
    facts.defaults = reading("d.jsonc", {{"", "x"}, {"--", 0}, {"ss", "\xC3\x9F"}, {"ssx", "x"}, {"z", {1, 2}}});
    facts.inForce = &facts.defaults.document;
    const CheckReport report = reportCheck(facts);
    EXPECT_EQ(report.lines, (Lines{
                                "d.jsonc: warning: the empty name never matches: a sequence always has a token",
                                "d.jsonc: warning: \"--\" is a number, not a string: it defines nothing",
                                "d.jsonc: warning: \"z\" is an array, not a string: it defines nothing",
                                "d.jsonc: warning: \"ssx\" can never be typed: \"ss\" completes first",
                                "3 definitions and 0 rules in force",
                            }));
    EXPECT_EQ(report.exitStatus, 0);
}

TEST(CheckReport, InvalidJsonNamesLineAndColumn)
{
    CheckFacts facts;
    facts.defaults = invalid("d.jsonc", 3, 7, "a comma after the last member or element is not allowed");
    facts.inForce = &facts.defaults.document;
    const CheckReport report = reportCheck(facts);
    EXPECT_EQ(report.lines, (Lines{
                                "d.jsonc:3:7: error: invalid JSON: a comma after the last member or element is not "
                                "allowed; nothing in it is used",
                                "0 definitions and 0 rules in force",
                            }));
    EXPECT_EQ(report.exitStatus, 1);
}

TEST(CheckReport, ATopLevelThatIsNoObject)
{
    CheckFacts facts;
    facts.defaults = reading("d.jsonc", json::array({"a"}));
    facts.inForce = &facts.defaults.document;
    const CheckReport report = reportCheck(facts);
    EXPECT_EQ(report.lines.at(0), "d.jsonc: error: the top level is an array, not an object; nothing in it is used");
    EXPECT_EQ(report.exitStatus, 1);
}

TEST(CheckReport, EveryRuleThatEmptiesTheTableIsAnError)
{
    CheckFacts facts;
    facts.defaults = reading("d.jsonc", {{"e'", "\xC3\xA9"}, {"implicit combining rules", json::object()}});
    facts.inForce = &facts.defaults.document;
    facts.ruleFindings = {{"!", "element 1 is false, not a string of one character"},
                          {"'", "the value has 3 elements, not 4"}};
    const CheckReport report = reportCheck(facts);
    EXPECT_EQ(report.lines, (Lines{
                                "d.jsonc: error: rule \"!\" empties the rules table: element 1 is false, not a "
                                "string of one character",
                                "d.jsonc: error: rule \"'\" empties the rules table: the value has 3 elements, not 4",
                                "1 definition and 0 rules in force",
                            }));
    EXPECT_EQ(report.exitStatus, 1);
}

TEST(CheckReport, RulesNamedByMoreThanTwoUnitsAreNeverUsed)
{
    CheckFacts facts;
    const json rule = {"\xCC\x81", false, false, false};
    facts.defaults = reading("d.jsonc", {{"implicit combining rules",
                                          {{"'", rule}, {"\xF0\x9D\x91\xA5", rule}, {"^x", rule}, {"abc", rule}, {"", rule}}}});
    facts.inForce = &facts.defaults.document;
    facts.rulesInForce = 5;
    const CheckReport report = reportCheck(facts);
    EXPECT_EQ(report.lines, (Lines{
                                "d.jsonc: warning: rule \"\" is never used: only tokens of one or two UTF-16 units "
                                "are looked up among the rules",
                                "d.jsonc: warning: rule \"abc\" is never used: only tokens of one or two UTF-16 "
                                "units are looked up among the rules",
                                "0 definitions and 5 rules in force",
                            }));
    EXPECT_EQ(report.exitStatus, 0);
}

TEST(CheckReport, ARulesMemberThatIsNoObjectGivesNoRules)
{
    CheckFacts facts;
    facts.defaults = reading("d.jsonc", {{"implicit combining rules", json::array()}});
    facts.inForce = &facts.defaults.document;
    EXPECT_EQ(reportCheck(facts).lines.at(0),
              "d.jsonc: error: \"implicit combining rules\" is an array, not an object: no rules are in force");
    EXPECT_EQ(reportCheck(facts).exitStatus, 1);

    facts.defaults = reading("d.jsonc", {{"implicit combining rules", "x"}});
    facts.inForce = &facts.defaults.document;
    EXPECT_EQ(reportCheck(facts).lines.at(0), "d.jsonc: warning: \"implicit combining rules\" is a string: it is an "
                                              "ordinary definition, and no rules are in force");
    EXPECT_EQ(reportCheck(facts).exitStatus, 0);
}

TEST(CheckReport, UserFileOverridesAndHidesAsInformation)
{
    CheckFacts facts;
    facts.defaults = reading("d.jsonc", {{"ss", "\xC3\x9F"}, {"a'", "\xC3\xA1"}, {"implicit combining rules", rules}});
    facts.user = reading("u.jsonc", {{"ss", "sz"}, {"a'", nullptr}, {"q", false}, {"qq", "Q"}});
    json merged = facts.defaults.document;
    merged.update(facts.user->document);
    facts.inForce = &merged;
    facts.rulesInForce = 1;
    const CheckReport report = reportCheck(facts);
    EXPECT_EQ(report.lines, (Lines{
                                "u.jsonc: note: \"a'\" hides the default definition (\"\xC3\xA1\") with null",
                                "u.jsonc: warning: \"q\" is a boolean, not a string: it defines nothing",
                                "u.jsonc: note: \"ss\" overrides the default definition (\"\xC3\x9F\" becomes \"sz\")",
                                "2 definitions and 1 rule in force",
                            }));
    EXPECT_EQ(report.exitStatus, 0);
}

TEST(CheckReport, DefaultMembersTheUserFileReplacesAreNotWarnedAbout)
{
    CheckFacts facts;
    facts.defaults = reading("d.jsonc", {{"--", 0}, {"q", nullptr}});
    facts.user = reading("u.jsonc", {{"--", "\xE2\x80\x94"}});
    json merged = facts.defaults.document;
    merged.update(facts.user->document);
    facts.inForce = &merged;
    EXPECT_EQ(reportCheck(facts).lines, (Lines{
                                            "d.jsonc: warning: \"q\" is null, not a string: it defines nothing",
                                            "1 definition and 0 rules in force",
                                        }));
}

TEST(CheckReport, UnreachableNamesAreBlamedOnTheFileThatDefinesThem)
{
    CheckFacts facts;
    facts.defaults = reading("d.jsonc", {{"ss", "\xC3\x9F"}, {"ab", "1"}});
    facts.user = reading("u.jsonc", {{"ssx", "x"}, {"a", "2"}});
    json merged = facts.defaults.document;
    merged.update(facts.user->document);
    facts.inForce = &merged;
    const CheckReport report = reportCheck(facts);
    EXPECT_EQ(report.lines, (Lines{
                                "d.jsonc: warning: \"ab\" can never be typed: \"a\" completes first",
                                "u.jsonc: warning: \"ssx\" can never be typed: \"ss\" completes first",
                                "4 definitions and 0 rules in force",
                            }));
}

TEST(CheckReport, UserRulesReplaceOrHideTheDefaultRules)
{
    CheckFacts facts;
    facts.defaults = reading("d.jsonc", {{"implicit combining rules", rules}});
    facts.user = reading("u.jsonc", {{"implicit combining rules", {{"^", {"\xCC\x82", false, false, false}}}}});
    facts.inForce = &facts.user->document;
    facts.rulesInForce = 1;
    EXPECT_EQ(reportCheck(facts).lines.at(0), "u.jsonc: note: \"implicit combining rules\" replaces all the default file's rules");

    facts.ruleFindings = {{"^", "element 2 is null"}};
    facts.rulesInForce = 0;
    const CheckReport broken = reportCheck(facts);
    EXPECT_EQ(broken.lines.at(1), "u.jsonc: error: rule \"^\" empties the rules table: element 2 is null");
    EXPECT_EQ(broken.exitStatus, 1);

    facts.ruleFindings.clear();
    facts.user = reading("u.jsonc", {{"implicit combining rules", nullptr}});
    facts.inForce = &facts.user->document;
    const CheckReport hidden = reportCheck(facts);
    EXPECT_EQ(hidden.lines.at(0),
              "u.jsonc: note: \"implicit combining rules\" hides the default file's rules with null: no rules are in force");
    EXPECT_EQ(hidden.exitStatus, 0);
}

TEST(CheckReport, AUserFileThatIsSwitchedOff)
{
    CheckFacts facts;
    facts.defaults = reading("d.jsonc", {{"ss", "\xC3\x9F"}});
    facts.inForce = &facts.defaults.document;
    facts.userSwitchedOff = true;

    facts.user = unreadable("u.jsonc");
    CheckReport report = reportCheck(facts);
    EXPECT_EQ(report.lines, (Lines{"u.jsonc: error: cannot be read; the plug-in switches user definitions off",
                                   "1 definition and 0 rules in force"}));
    EXPECT_EQ(report.exitStatus, 1);

    facts.user = invalid("u.jsonc", 1, 2, "why");
    EXPECT_EQ(reportCheck(facts).lines.at(0), "u.jsonc:1:2: error: invalid JSON: why; the plug-in switches user definitions off");

    facts.user = reading("u.jsonc", 5);
    EXPECT_EQ(reportCheck(facts).lines.at(0),
              "u.jsonc: error: the top level is a number, not an object; the plug-in switches user definitions off");
}

TEST(CheckReport, MemberNamesAreQuotedAsJson)
{
    CheckFacts facts;
    facts.defaults = reading("d.jsonc", {{"a\r\"", 1}});
    facts.inForce = &facts.defaults.document;
    EXPECT_EQ(reportCheck(facts).lines.at(0), "d.jsonc: warning: \"a\\r\\\"\" is a number, not a string: it defines nothing");
}

} // namespace
