// What `glyphon check` says about the facts the plug-in's code establishes.
#include "check/check_report.h"

#include "definitions/definitions_merge.h"
#include "definitions/definitions_reader.h"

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

// The definitions in force once the user file is merged over the defaults.
json mergedDocument(const CheckFacts& facts)
{
    json merged = facts.defaults.document;
    json user = facts.user->document;
    mergeUserDefinitions(merged, std::move(user));
    return merged;
}

// A file read from its text as the tool reads one: the plug-in's reader, then where each member is written.
FileReading fromText(const std::string& name, const std::string& text)
{
    return fileReading(name, true, parseDefinitions(text), text);
}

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
                                "1 definition and 0 rules in force; 2 more definitions can never be typed",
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
    const json merged = mergedDocument(facts);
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
    const json merged = mergedDocument(facts);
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
    const json merged = mergedDocument(facts);
    facts.inForce = &merged;
    const CheckReport report = reportCheck(facts);
    EXPECT_EQ(report.lines, (Lines{
                                "d.jsonc: warning: \"ab\" can never be typed: \"a\" (u.jsonc) completes first",
                                "u.jsonc: warning: \"ssx\" can never be typed: \"ss\" (d.jsonc) completes first",
                                "2 definitions and 0 rules in force; 2 more definitions can never be typed",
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

TEST(CheckReport, FindingsCarryTheirLineAndComeInFileOrder)
{
    CheckFacts facts;
    facts.defaults = fromText("d.jsonc", "{\n"
                                         "  \"ssx\": \"x\",\n"                 // 2
                                         "  \"--\": 0,\n"                        // 3
                                         "  \"ss\": \"\xC3\x9F\",\n"         // 4
                                         "  \"implicit combining rules\": {\n"  // 5
                                         "    \"abc\": [\"\xCC\x81\", false, false, false]\n"
                                         "  },\n"
                                         "  \"[Up]22\": \"x\"\n"              // 8
                                         "}\n");
    facts.user = fromText("u.jsonc", "{\n"
                                     "  \"[Up]2\": \"\xC2\xB2\",\n" // 2
                                     "  \"ss\": \"sz\",\n"            // 3
                                     "  \"q\": 1\n"                     // 4
                                     "}");
    const json merged = mergedDocument(facts);
    facts.inForce = &merged;
    facts.rulesInForce = 1;
    const CheckReport report = reportCheck(facts);
    EXPECT_EQ(report.lines, (Lines{
                                "d.jsonc:2: warning: \"ssx\" can never be typed: \"ss\" (u.jsonc line 3) completes first",
                                "d.jsonc:3: warning: \"--\" is a number, not a string: it defines nothing",
                                "d.jsonc:6: warning: rule \"abc\" is never used: only tokens of one or two UTF-16 units "
                                "are looked up among the rules",
                                "d.jsonc:8: warning: \"[Up]22\" can never be typed: \"[Up]2\" (u.jsonc line 2) completes first",
                                "u.jsonc:3: note: \"ss\" overrides the default definition (\"\xC3\x9F\" becomes \"sz\")",
                                "u.jsonc:4: warning: \"q\" is a number, not a string: it defines nothing",
                                "2 definitions and 1 rule in force; 2 more definitions can never be typed",
                            }));
}

TEST(CheckReport, ANameWrittenTwiceNamesBothLines)
{
    CheckFacts facts;
    facts.defaults = fromText("d.jsonc", "{\n"
                                         "  \"ss\": \"\xC3\x9F\",\n"
                                         "  \"ae\": \"\xC3\xA6\",\n"
                                         "  \"ss\": \"sz\",\n"
                                         "  \"implicit combining rules\": {\n"
                                         "    \"'\": [\"\xCC\x81\", false, true, true],\n"
                                         "    \"'\": [\"\xCC\x80\", false, true, true]\n"
                                         "  },\n"
                                         "  \"ae\": \"x\", \"ae\": \"y\"\n"
                                         "}\n");
    facts.inForce = &facts.defaults.document;
    facts.rulesInForce = 1;
    EXPECT_EQ(reportCheck(facts).lines,
              (Lines{
                  "d.jsonc:2: warning: \"ss\" is written twice, here and on line 4: only the last (line 4) is used",
                  "d.jsonc:3: warning: \"ae\" is written 3 times, here and on lines 9 and 9: only the last (line 9) is used",
                  "d.jsonc:6: warning: rule \"'\" is written twice, here and on line 7: only the last (line 7) is used",
                  "2 definitions and 1 rule in force",
              }));

    // The same in a user file.
    facts.user = fromText("u.jsonc", "{\"q\": \"1\",\n\"q\": \"2\"}");
    const json merged = mergedDocument(facts);
    facts.inForce = &merged;
    EXPECT_EQ(reportCheck(facts).lines.at(3),
              "u.jsonc:1: warning: \"q\" is written twice, here and on line 2: only the last (line 2) is used");
}

TEST(CheckReport, ANameInTheSpacedNotationGetsANoteHowToWriteIt)
{
    CheckFacts facts;
    facts.defaults = fromText("d.jsonc", "{\n\"s s\": \"\xC3\x9F\",\n\"a \": \"a-space\",\n\"x y\": null}");
    facts.user = fromText("u.jsonc", "{\"[Up] 2\": \"\xC2\xB2\",\n\"smile face\": \"x\"}");
    const json merged = mergedDocument(facts);
    facts.inForce = &merged;
    EXPECT_EQ(reportCheck(facts).lines,
              (Lines{
                  "d.jsonc:2: note: \"s s\" is typed s, Space, s (a space in a name is the Space bar); for the keys s then "
                  "s, write \"ss\"",
                  "d.jsonc:4: warning: \"x y\" is null, not a string: it defines nothing",
                  "u.jsonc:1: note: \"[Up] 2\" is typed [Up], Space, 2 (a space in a name is the Space bar); for the keys "
                  "[Up] then 2, write \"[Up]2\"",
                  "4 definitions and 0 rules in force",
              }));
}

TEST(CheckReport, NamesHoldingBackspaceOrEscapeAreToldHowToBeTyped)
{
    CheckFacts facts;
    facts.defaults = fromText("d.jsonc", "{\n\"x\\b\": \"d\"\n}");
    facts.user = fromText("u.jsonc", "{\n\"a\\u001Bb\": \"e\",\n\"\\b\\u001B\": \"both\",\n\"ab\": \"plain\"\n}");
    const json merged = mergedDocument(facts);
    facts.inForce = &merged;
    const std::string backspace = " cannot be typed with the Backspace key, which takes back the last key of a sequence: "
                                  "type \\b with Ctrl+H";
    const std::string escape = " cannot be typed with the Escape key, which abandons a sequence: type \\u001B with "
                               "Ctrl+[ (on a US keyboard)";
    EXPECT_EQ(reportCheck(facts).lines, (Lines{
                                            "d.jsonc:2: warning: \"x\\b\"" + backspace,
                                            "u.jsonc:2: warning: \"a\\u001bb\"" + escape,
                                            "u.jsonc:3: warning: \"\\b\\u001b\"" + backspace,
                                            "u.jsonc:3: warning: \"\\b\\u001b\"" + escape,
                                            "4 definitions and 0 rules in force",
                                        }));
}

TEST(CheckReport, TheModelFilesPlaceholderIsNoFinding)
{
    // The model's last member, kept so that every member above it may end with a comma.
    const std::string model = "{\n    // \"hw\": \"Hello, world!\",\n    \"\": null\n}\n";
    CheckFacts facts;
    facts.defaults = fromText("d.jsonc", "{\"ss\": \"\xC3\x9F\"}");
    facts.user = fromText("u.jsonc", model);
    const json merged = mergedDocument(facts);
    facts.inForce = &merged;
    EXPECT_EQ(reportCheck(facts).lines, (Lines{"1 definition and 0 rules in force"}));

    // As a default file, too; an empty name of another value is still warned about.
    facts.defaults = fromText("d.jsonc", model);
    facts.user.reset();
    facts.inForce = &facts.defaults.document;
    EXPECT_EQ(reportCheck(facts).lines, (Lines{"0 definitions and 0 rules in force"}));
    facts.defaults = fromText("d.jsonc", "{\"\": false}");
    facts.inForce = &facts.defaults.document;
    EXPECT_EQ(reportCheck(facts).lines.at(0), "d.jsonc:1: warning: \"\" is a boolean, not a string: it defines nothing");
}

TEST(CheckReport, AUtf16FileHasNoLineAndIsToldToBeSavedAsUtf8)
{
    CheckFacts facts;
    facts.defaults = fromText("d.jsonc", std::string("\xFF\xFE{\0}\0", 6));
    facts.inForce = &facts.defaults.document;
    const CheckReport report = reportCheck(facts);
    EXPECT_EQ(report.lines.at(0), "d.jsonc: error: the file is UTF-16 (it begins with the byte-order mark FF FE): "
                                  "save it as UTF-8; nothing in it is used");
    EXPECT_EQ(report.exitStatus, 1);
}

TEST(CheckReport, MemberNamesAreQuotedAsJson)
{
    CheckFacts facts;
    facts.defaults = reading("d.jsonc", {{"a\r\"", 1}});
    facts.inForce = &facts.defaults.document;
    EXPECT_EQ(reportCheck(facts).lines.at(0), "d.jsonc: warning: \"a\\r\\\"\" is a number, not a string: it defines nothing");
}

} // namespace
