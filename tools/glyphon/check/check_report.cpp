/*
 * Turns the facts gathered about a default file and an optional user file into sorted finding
 * lines, a summary and an exit status. fileReading prepares each file beforehand: where its syntax
 * error is when the document was discarded, or where its names stand when it is an object.
 * reportCheck then runs the passes one after another, and they all add to one Report, which holds
 * the readings, the findings and the exit status. An unusable file gets one error and is left out
 * of the member passes, while the passes for unreachable definitions and rules work on the
 * document in force. Sorting waits until Report::finish, so the order of the passes shows only
 * between findings of the same file and line.
 */
#include "check/check_report.h"

#include "definitions/definitions_table.h"
#include "definitions/utf8.h"
#include "notation/definitions_analysis.h"
#include "shared/json_string.h"
#include "shared/text_utf8.h"

#include <algorithm>

FileReading fileReading(std::string name, bool opened, nlohmann::json document, const std::string& text)
{
    FileReading file;
    file.name = std::move(name);
    file.opened = opened;
    file.document = std::move(document);
    // Tests file.document rather than the parameter, which has been moved from. An unopened file
    // gets no syntax error here, as reportUnusable reports the failed opening first.
    if (file.opened && file.document.is_discarded()) file.syntaxError = findJsonSyntaxError(text);
    // For any other document the name lists stay empty, so a line lookup gives 0 and the finding
    // is printed for the whole file.
    if (file.document.is_object()) file.lines = findMemberLines(text, implicitCombiningRulesMember);
    return file;
}

namespace {

// The values index Report::files and are compared by the sort in finish, so the default file must
// keep the smaller one.
enum FileIndex { defaultsFile = 0, userFile = 1 };

// Findings are kept with their file and line, and come out in file order:
// the default file's, then the user file's, each by line (those of the whole
// file first), in the order they were found where the line is the same.
class Report {
public:
    // Keeps pointers to the caller's readings, which must outlive the report. With a null user
    // nothing may be filed under userFile, because reading and add follow the pointer without a
    // test.
    Report(const FileReading& defaults, const FileReading* user) : files{&defaults, user} {}

    // Only errors, here and in errorAt, set the exit status to 1; warnings and notes leave it
    // alone.
    void error(FileIndex file, std::size_t line, const std::string& text)
    {
        add(file, line, "error", text);
        exitStatus = 1;
    }
    void warning(FileIndex file, std::size_t line, const std::string& text) { add(file, line, "warning", text); }
    void note(FileIndex file, std::size_t line, const std::string& text) { add(file, line, "note", text); }
    // A finding whose place is given whole (a line and a column).
    void errorAt(FileIndex file, std::size_t line, const std::string& place, const std::string& text)
    {
        // The line is stored beside the finished place because finish sorts by the number and
        // never looks into the text.
        findings.push_back({file, line, wellFormedUtf8(place) + ": error: " + wellFormedUtf8(text)});
        exitStatus = 1;
    }

    const FileReading& reading(FileIndex file) const { return *files[file]; }

    CheckReport finish(const std::string& summary)
    {
        // Only file and line are compared, so the sort has to be stable for findings on one line
        // to stay in the order they were added.
        std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
            return a.file != b.file ? a.file < b.file : a.line < b.line;
        });
        CheckReport report;
        // The texts are moved out of the findings, so finish can be called only once, after the
        // last pass.
        for (Finding& finding : findings) report.lines.push_back(std::move(finding.text));
        report.lines.push_back(summary);
        report.exitStatus = exitStatus;
        return report;
    }

private:
    struct Finding {
        FileIndex file;
        std::size_t line; // 0: the whole file
        std::string text;
    };

    void add(FileIndex file, std::size_t line, const char* severity, const std::string& text)
    {
        std::string place = files[file]->name;
        if (line > 0) {
            place += ':';
            place += std::to_string(line);
        }
        findings.push_back({file, line, wellFormedUtf8(place) + ": " + severity + ": " + wellFormedUtf8(text)});
    }

    const FileReading* files[2];
    std::vector<Finding> findings;
    int exitStatus = 0;
};

std::string quoted(const std::string& name) { return jsonStringFromUtf8(name); }

const std::string rulesMember = implicitCombiningRulesMember;

// A null result means that the name is missing or that the document is not an object, so an
// unusable document can be passed without a test. A member whose value is JSON null still gives a
// pointer. The pointer leads into the document and is good only as long as that is unchanged.
const nlohmann::json* member(const nlohmann::json& document, const std::string& name)
{
    if (!document.is_object()) return nullptr;
    const auto found = document.find(name);
    return found == document.end() ? nullptr : &*found;
}

// Invalid JSON or a top level that is not an object; false when the file is fine.
bool reportUnusable(Report& report, FileIndex index, const std::string& consequence)
{
    const FileReading& file = report.reading(index);
    if (!file.opened) {
        report.error(index, 0, "cannot be read" + consequence);
        return true;
    }
    if (file.document.is_discarded()) {
        // The document was discarded, yet the second parse for the error's place found no fault,
        // so there is no reason or position to give.
        if (!file.syntaxError) {
            report.error(index, 0, "invalid JSON: not valid JSON" + consequence);
        } else if (!file.syntaxError->positioned) {
            report.error(index, 0, file.syntaxError->why + consequence);
        } else {
            // Appended piece by piece: g++ 12 at -O3 misreads ":" + std::to_string(...) as an overlapping copy.
            std::string place = file.name;
            place += ':';
            place += std::to_string(file.syntaxError->line);
            place += ':';
            place += std::to_string(file.syntaxError->column);
            // The place carries a column, as in "defs.json:3:14", which add cannot write; hence
            // errorAt.
            report.errorAt(index, file.syntaxError->line, place, "invalid JSON: " + file.syntaxError->why + consequence);
        }
        return true;
    }
    if (!file.document.is_object()) {
        report.error(index, 0, "the top level is " + jsonTypeName(file.document) + ", not an object" + consequence);
        return true;
    }
    return false;
}

std::string lineList(const std::vector<std::size_t>& lines)
{
    std::string list;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) list += i + 1 == lines.size() ? " and " : ", ";
        list += std::to_string(lines[i]);
    }
    return list;
}

// The reader keeps the last member of a name: the earlier ones vanish.
void reportRepeatedNames(Report& report, FileIndex index, const std::vector<WrittenName>& written, const std::string& what)
{
    for (const RepeatedName& repeated : repeatedNames(written)) {
        const std::vector<std::size_t> later(repeated.lines.begin() + 1, repeated.lines.end());
        const std::string times = repeated.lines.size() == 2 ? "twice" : std::to_string(repeated.lines.size()) + " times";
        report.warning(index, repeated.lines.front(),
                       what + quoted(repeated.name) + " is written " + times + ", here and on line" +
                           (later.size() == 1 ? " " : "s ") + lineList(later) + ": only the last (line " +
                           std::to_string(repeated.lines.back()) + ") is used");
    }
}

// A name written as the tool writes sequences, with spaces between the keys.
void reportSpacedName(Report& report, FileIndex index, const std::string& name)
{
    const std::optional<SpacedName> spaced = spacedNotation(name);
    if (!spaced) return;
    std::string typed, meant;
    // Keys a and b give the typed form "a, Space, b" and the meant form "a then b".
    for (std::size_t i = 0; i < spaced->keys.size(); ++i) {
        typed += (i ? ", Space, " : "") + spaced->keys[i];
        meant += (i ? " then " : "") + spaced->keys[i];
    }
    report.note(index, report.reading(index).lines.memberLine(name),
                quoted(name) + " is typed " + typed + " (a space in a name is the Space bar); for the keys " + meant +
                    ", write " + quoted(spaced->compact));
}

// Inside a sequence the Backspace key takes back a key and the Escape key
// abandons the sequence, so their characters come only from Ctrl+H and Ctrl+[.
void reportEditingKeys(Report& report, FileIndex index, const std::string& name)
{
    // The two tests below are independent: a name with both characters gets two warnings on this
    // line.
    const std::size_t line = report.reading(index).lines.memberLine(name);
    if (name.find('\b') != std::string::npos) {
        report.warning(index, line,
                       quoted(name) + " cannot be typed with the Backspace key, which takes back the last key of a "
                                      "sequence: type \\b with Ctrl+H");
    }
    if (name.find('\x1B') != std::string::npos) {
        report.warning(index, line,
                       quoted(name) + " cannot be typed with the Escape key, which abandons a sequence: type \\u001B "
                                      "with Ctrl+[ (on a US keyboard)");
    }
}

// The model file ends with this member, so that every member above it may end with a comma.
bool isPlaceholder(const std::string& name, const nlohmann::json& value) { return name.empty() && value.is_null(); }

// Members the user file replaces are reported with the user file.
void reportDefaultMembers(Report& report, const FileReading* user)
{
    const FileReading& defaults = report.reading(defaultsFile);
    for (auto it = defaults.document.begin(); it != defaults.document.end(); ++it) {
        const std::string& name = it.key();
        // A user member silences the default one whatever its type, even JSON null, since member
        // still returns a pointer for it. The rules member is left to reportRules. An empty name
        // is skipped only when its value is null, so an empty name with a string goes on to its
        // warning below.
        if (name == rulesMember || (user && member(user->document, name)) || isPlaceholder(name, *it)) continue;
        const std::size_t line = defaults.lines.memberLine(name);
        // The type is tested before the name, so an empty name with a number is reported as
        // defining nothing.
        if (!it->is_string()) {
            report.warning(defaultsFile, line, quoted(name) + " is " + jsonTypeName(*it) + ", not a string: it defines nothing");
        } else if (name.empty()) {
            report.warning(defaultsFile, line, "the empty name never matches: a sequence always has a token");
        } else {
            reportSpacedName(report, defaultsFile, name);
            reportEditingKeys(report, defaultsFile, name);
        }
    }
}

void reportUserMembers(Report& report, const FileReading& user, const nlohmann::json& defaults)
{
    for (auto it = user.document.begin(); it != user.document.end(); ++it) {
        const std::string& name = it.key();
        if (name == rulesMember || isPlaceholder(name, *it)) continue;
        const std::size_t line = user.lines.memberLine(name);
        const nlohmann::json* overridden = member(defaults, name);
        // Only a string counts as a default definition. A user string over a default number
        // therefore gets no note about overriding.
        const bool overDefinition = overridden && overridden->is_string();
        if (it->is_string()) {
            // Leaves before the override note, even if the default file has a string under the
            // empty name too.
            if (name.empty()) {
                report.warning(userFile, line, "the empty name never matches: a sequence always has a token");
                continue;
            }
            if (overDefinition) {
                report.note(userFile, line, quoted(name) + " overrides the default definition (" +
                                                quoted(overridden->get<std::string>()) + " becomes " +
                                                quoted(it->get<std::string>()) + ")");
            }
            reportSpacedName(report, userFile, name);
            reportEditingKeys(report, userFile, name);
        } else if (overDefinition) {
            // This value has an effect, as it puts the default definition out of force, so it is a
            // note. A value of the wrong type with no default string under it has none and gets
            // the warning below.
            report.note(userFile, line, quoted(name) + " hides the default definition (" +
                                            quoted(overridden->get<std::string>()) + ") with " + jsonTypeName(*it));
        } else {
            report.warning(userFile, line, quoted(name) + " is " + jsonTypeName(*it) + ", not a string: it defines nothing");
        }
    }
}

// The file a member in force comes from: the user file when it defines the name there.
FileIndex originOf(const std::string& name, const FileReading* user)
{
    // A user member that is not a string defines nothing, so the name is then credited to the
    // default file. With no user file the answer is always defaultsFile, which keeps callers from
    // reading the empty slot in Report.
    const nlohmann::json* fromUser = user ? member(user->document, name) : nullptr;
    return fromUser && fromUser->is_string() ? userFile : defaultsFile;
}

void reportUnreachable(Report& report, const nlohmann::json& inForce, const FileReading* user)
{
    for (const UnreachableDefinition& unreachable : unreachableDefinitions(inForce)) {
        const FileIndex origin = originOf(unreachable.name, user);
        const FileIndex blocker = originOf(unreachable.blockedBy, user);
        std::string where;
        if (blocker != origin) {
            const FileReading& file = report.reading(blocker);
            where = " (" + file.name;
            // A line of 0 means the name was not found in that file's text, and then only the file
            // is named.
            if (const std::size_t line = file.lines.memberLine(unreachable.blockedBy)) where += " line " + std::to_string(line);
            where += ")";
        }
        report.warning(origin, report.reading(origin).lines.memberLine(unreachable.name),
                       quoted(unreachable.name) + " can never be typed: " + quoted(unreachable.blockedBy) + where +
                           " completes first");
    }
}

void reportRules(Report& report, const CheckFacts& facts, const nlohmann::json& definitionsInForce, const FileReading* user)
{
    const nlohmann::json* inForce = member(definitionsInForce, rulesMember);
    const nlohmann::json* fromUser = user ? member(user->document, rulesMember) : nullptr;
    const nlohmann::json* fromDefaults = member(facts.defaults.document, rulesMember);
    // Unlike in originOf, a user member of any type decides here: it takes the place of the
    // default rules as a whole, and rule lines must be looked up in the file it comes from.
    const FileIndex origin = fromUser ? userFile : defaultsFile;
    const MemberLines& lines = report.reading(origin).lines;
    const std::size_t memberLine = lines.memberLine(rulesMember);

    // This block speaks only of a user member standing over a default one. A user string gets no
    // note here, because the warning further down covers it.
    if (fromUser && fromDefaults) {
        if (fromUser->is_object()) {
            report.note(userFile, memberLine, quoted(rulesMember) + " replaces all the default file's rules");
        } else if (!fromUser->is_string()) {
            report.note(userFile, memberLine, quoted(rulesMember) + " hides the default file's rules with " +
                                                  jsonTypeName(*fromUser) + ": no rules are in force");
            // Returns so that the same value is not reported again as an error below. Where the
            // default file has no rules member, a value such as false in force does reach that
            // error and sets the exit status.
            return;
        }
    }
    // Null when the document in force has no rules member, and also when there is no such
    // document.
    if (!inForce) return;
    if (inForce->is_string()) {
        report.warning(origin, memberLine,
                       quoted(rulesMember) + " is a string: it is an ordinary definition, and no rules are in force");
    } else if (!inForce->is_object()) {
        report.error(origin, memberLine,
                     quoted(rulesMember) + " is " + jsonTypeName(*inForce) + ", not an object: no rules are in force");
    }
    // The test for an object matters: if a file writes the rules member first as an object and
    // later as a string, lines.rules still holds the names of the earlier object, which is not in
    // force.
    if (inForce->is_object()) reportRepeatedNames(report, origin, lines.rules, "rule ");
    for (const RuleFinding& problem : facts.ruleFindings) {
        report.error(origin, lines.ruleLine(problem.rule),
                     "rule " + quoted(problem.rule) + " empties the rules table: " + problem.what);
    }
    // Once a finding has emptied the table no rule is used at all, so single unused rules are
    // listed only when there are no findings.
    if (inForce->is_object() && facts.ruleFindings.empty()) {
        // The combiner looks up only tokens of one or two UTF-16 units.
        for (auto rule = inForce->begin(); rule != inForce->end(); ++rule) {
            // Counts UTF-16 units, not characters: "ab" has two, as has one character above
            // U+FFFF, and both pass. "abc" has three and the empty name none, so both are warned
            // about.
            const std::size_t units = utf8ToUtf16(rule.key()).size();
            if (units == 0 || units > 2) {
                report.warning(origin, lines.ruleLine(rule.key()),
                               "rule " + quoted(rule.key()) +
                                   " is never used: only tokens of one or two UTF-16 units are looked up among the rules");
            }
        }
    }
}

std::string counted(std::size_t count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// With 3 typeable definitions, 1 rule and 2 definitions never typed, the text is "3 definitions
// and 1 rule in force; 2 more definitions can never be typed". The rule count is passed in because
// the table can be empty while the document still holds a rules object.
std::string summary(const nlohmann::json& inForce, std::size_t rules)
{
    const DefinitionCounts counts = countDefinitions(inForce);
    std::string text = counted(counts.typeable, "definition", "definitions") + " and " + counted(rules, "rule", "rules") +
                       " in force";
    if (counts.neverTyped > 0) {
        text += "; " + std::to_string(counts.neverTyped) + " more " + (counts.neverTyped == 1 ? "definition" : "definitions") +
                " can never be typed";
    }
    return text;
}

} // namespace

CheckReport reportCheck(const CheckFacts& facts)
{
    // A JSON null, used when there is no document in force: member finds nothing in it, so
    // reportRules ends early.
    static const nlohmann::json nothing;
    const nlohmann::json& inForce = facts.inForce ? *facts.inForce : nothing;
    // The report is given the user file even if it is broken or switched off, so that its error
    // can be filed. The local pointer user below stays null in those cases, and the later passes
    // treat the file as absent.
    Report report(facts.defaults, facts.user ? &*facts.user : nullptr);
    const bool defaultsUnusable = reportUnusable(report, defaultsFile, "; nothing in it is used");
    const FileReading* user = nullptr;
    if (facts.user) {
        const std::string consequence = facts.userSwitchedOff ? "; the plug-in switches user definitions off"
                                                              : "; nothing in it is used";
        // reportUnusable must stand first in the condition: a broken user file is reported even
        // when user definitions are switched off.
        if (!reportUnusable(report, userFile, consequence) && !facts.userSwitchedOff) user = &*facts.user;
    }

    if (!defaultsUnusable) {
        reportRepeatedNames(report, defaultsFile, facts.defaults.lines.members, "");
        reportDefaultMembers(report, user);
    }
    if (user) {
        reportRepeatedNames(report, userFile, user->lines.members, "");
        // The default document may be unusable here; member then finds no overridden definitions
        // in it.
        reportUserMembers(report, *user, facts.defaults.document);
    }
    reportUnreachable(report, inForce, user);
    reportRules(report, facts, inForce, user);
    return report.finish(summary(inForce, facts.rulesInForce));
}
