#include "check_report.h"

#include "definitions/definitions_table.h"
#include "definitions/utf8.h"
#include "definitions_analysis.h"
#include "json_string.h"
#include "text_utf8.h"

namespace {

class Report {
public:
    void error(const std::string& place, const std::string& text)
    {
        add(place, "error", text);
        result.exitStatus = 1;
    }
    void warning(const std::string& place, const std::string& text) { add(place, "warning", text); }
    void note(const std::string& place, const std::string& text) { add(place, "note", text); }
    void line(const std::string& text) { result.lines.push_back(text); }

    CheckReport result;

private:
    void add(const std::string& place, const char* severity, const std::string& text)
    {
        result.lines.push_back(wellFormedUtf8(place) + ": " + severity + ": " + wellFormedUtf8(text));
    }
};

std::string quoted(const std::string& name) { return jsonStringFromUtf8(name); }

const std::string rulesMember = implicitCombiningRulesMember;

const nlohmann::json* member(const nlohmann::json& document, const std::string& name)
{
    if (!document.is_object()) return nullptr;
    const auto found = document.find(name);
    return found == document.end() ? nullptr : &*found;
}

// Invalid JSON or a top level that is not an object; false when the file is fine.
bool reportUnusable(Report& report, const FileReading& file, const std::string& consequence)
{
    if (!file.opened) {
        report.error(file.name, "cannot be read" + consequence);
        return true;
    }
    if (file.document.is_discarded()) {
        std::string place = file.name;
        std::string why = "not valid JSON";
        if (file.syntaxError) {
            // Appended piece by piece: g++ 12 at -O3 misreads ":" + std::to_string(...) as an overlapping copy.
            place += ':';
            place += std::to_string(file.syntaxError->line);
            place += ':';
            place += std::to_string(file.syntaxError->column);
            why = file.syntaxError->why;
        }
        report.error(place, "invalid JSON: " + why + consequence);
        return true;
    }
    if (!file.document.is_object()) {
        report.error(file.name, "the top level is " + jsonTypeName(file.document) + ", not an object" + consequence);
        return true;
    }
    return false;
}

// Members the user file replaces are reported with the user file.
void reportDefaultMembers(Report& report, const FileReading& defaults, const FileReading* user)
{
    for (auto it = defaults.document.begin(); it != defaults.document.end(); ++it) {
        const std::string& name = it.key();
        if (name == rulesMember || (user && member(user->document, name))) continue;
        if (!it->is_string()) {
            report.warning(defaults.name, quoted(name) + " is " + jsonTypeName(*it) + ", not a string: it defines nothing");
        } else if (name.empty()) {
            report.warning(defaults.name, "the empty name never matches: a sequence always has a token");
        }
    }
}

void reportUserMembers(Report& report, const FileReading& user, const nlohmann::json& defaults)
{
    for (auto it = user.document.begin(); it != user.document.end(); ++it) {
        const std::string& name = it.key();
        if (name == rulesMember) continue;
        const nlohmann::json* overridden = member(defaults, name);
        const bool overDefinition = overridden && overridden->is_string();
        if (it->is_string()) {
            if (name.empty()) {
                report.warning(user.name, "the empty name never matches: a sequence always has a token");
            } else if (overDefinition) {
                report.note(user.name, quoted(name) + " overrides the default definition (" +
                                           quoted(overridden->get<std::string>()) + " becomes " +
                                           quoted(it->get<std::string>()) + ")");
            }
        } else if (overDefinition) {
            report.note(user.name, quoted(name) + " hides the default definition (" +
                                       quoted(overridden->get<std::string>()) + ") with " + jsonTypeName(*it));
        } else {
            report.warning(user.name, quoted(name) + " is " + jsonTypeName(*it) + ", not a string: it defines nothing");
        }
    }
}

void reportRules(Report& report, const CheckFacts& facts, const nlohmann::json& definitionsInForce,
                 const FileReading* user)
{
    const nlohmann::json* inForce = member(definitionsInForce, rulesMember);
    const nlohmann::json* fromUser = user ? member(user->document, rulesMember) : nullptr;
    const nlohmann::json* fromDefaults = member(facts.defaults.document, rulesMember);
    const std::string& origin = fromUser ? user->name : facts.defaults.name;

    if (fromUser && fromDefaults) {
        if (fromUser->is_object()) {
            report.note(user->name, quoted(rulesMember) + " replaces all the default file's rules");
        } else if (!fromUser->is_string()) {
            report.note(user->name, quoted(rulesMember) + " hides the default file's rules with " +
                                        jsonTypeName(*fromUser) + ": no rules are in force");
            return;
        }
    }
    if (!inForce) return;
    if (inForce->is_string()) {
        report.warning(origin, quoted(rulesMember) + " is a string: it is an ordinary definition, and no rules are in force");
    } else if (!inForce->is_object()) {
        report.error(origin, quoted(rulesMember) + " is " + jsonTypeName(*inForce) + ", not an object: no rules are in force");
    }
    for (const RuleFinding& problem : facts.ruleFindings) {
        report.error(origin, "rule " + quoted(problem.rule) + " empties the rules table: " + problem.what);
    }
    if (inForce->is_object() && facts.ruleFindings.empty()) {
        // The combiner looks up only tokens of one or two UTF-16 units.
        for (auto rule = inForce->begin(); rule != inForce->end(); ++rule) {
            const std::size_t units = utf8ToUtf16(rule.key()).size();
            if (units == 0 || units > 2) {
                report.warning(origin, "rule " + quoted(rule.key()) +
                                           " is never used: only tokens of one or two UTF-16 units are looked up among the rules");
            }
        }
    }
}

std::string counted(std::size_t count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

} // namespace

CheckReport reportCheck(const CheckFacts& facts)
{
    static const nlohmann::json nothing;
    const nlohmann::json& inForce = facts.inForce ? *facts.inForce : nothing;
    Report report;
    const bool defaultsUnusable = reportUnusable(report, facts.defaults, "; nothing in it is used");
    const FileReading* user = nullptr;
    if (facts.user) {
        const std::string consequence = facts.userSwitchedOff ? "; the plug-in switches user definitions off"
                                                              : "; nothing in it is used";
        if (!reportUnusable(report, *facts.user, consequence) && !facts.userSwitchedOff) user = &*facts.user;
    }

    if (!defaultsUnusable) reportDefaultMembers(report, facts.defaults, user);
    if (user) reportUserMembers(report, *user, facts.defaults.document);

    for (const UnreachableDefinition& unreachable : unreachableDefinitions(inForce)) {
        const nlohmann::json* fromUser = user ? member(user->document, unreachable.name) : nullptr;
        const std::string& origin = fromUser && fromUser->is_string() ? user->name : facts.defaults.name;
        report.warning(origin, quoted(unreachable.name) + " can never be typed: " + quoted(unreachable.blockedBy) +
                                   " completes first");
    }

    reportRules(report, facts, inForce, user);

    report.line(counted(definitionCount(inForce), "definition", "definitions") + " and " +
                counted(facts.rulesInForce, "rule", "rules") + " in force");
    return report.result;
}
