// The loader's steps, by path instead of from the host's folder and the
// settings: the default file swapped in, the user file merged over it (or
// switched off), then the rules table rebuilt from the merged document.
#include "door/plugin_bridge.h"

#include "definitions/combining_rules_builder.h"
#include "definitions/definitions_loader.h"
#include "definitions/definitions_merge.h"
#include "definitions/definitions_table.h"
#include "definitions/utf8.h"
#include "notation/definitions_analysis.h"
#include "settings/text_conversion.h"
#include "shared/json_string.h"

LoadOutcome loadDefinitionsFrom(const std::string& defaultPath, const std::optional<std::string>& userPath)
{
    LoadOutcome outcome;
    outcome.defaultOpened = replaceDefinitionsFromFile(fromUtf8(defaultPath));
    if (!outcome.defaultOpened) return outcome;
    if (userPath) {
        outcome.userSwitchedOff = mergeUserDefinitionsFile(definitions, fromUtf8(*userPath)) != UserDefinitionsOutcome::merged;
    }
    rebuildCombiningRules();
    return outcome;
}

const nlohmann::json& definitionsInForce() { return definitions; }

const std::map<std::u16string, CombiningRule>& rulesInForce() { return implicitCombiningRules; }

namespace {

// What an element is, in a few words: "false", "a number", "the string "ab" of 2 characters".
std::string describeElement(const nlohmann::json& element)
{
    if (element.is_boolean()) return element.get<bool>() ? "true" : "false";
    if (element.is_string()) {
        const std::string& text = element.get_ref<const std::string&>();
        const std::size_t characters = utf8ToCodePoints(text).size();
        return "the string " + jsonStringFromUtf8(text) + " of " + std::to_string(characters) +
               (characters == 1 ? " character" : " characters");
    }
    return jsonTypeName(element);
}

std::string describeFinding(const RuleProblem& problem, const nlohmann::json& value)
{
    switch (problem.fault) {
    case RuleFault::notFourElements:
        if (value.is_array()) {
            return "the value is an array of " + std::to_string(value.size()) +
                   (value.size() == 1 ? " element" : " elements") + ", not 4";
        }
        return "the value is " + jsonTypeName(value) + ", not an array of 4 elements";
    case RuleFault::firstNotOneCharacter:
        return "element 1 is " + describeElement(value.at(0)) + ", not a string of one character";
    case RuleFault::elementNotAccepted: {
        const auto index = static_cast<std::size_t>(problem.element > 0 ? problem.element - 1 : 0);
        const std::string element = index < value.size() ? describeElement(value.at(index)) : "missing";
        return "element " + std::to_string(problem.element) + " is " + element +
               ", not a string of one character, false or true";
    }
    }
    return describeRuleProblem(problem);
}

} // namespace

std::vector<RuleFinding> findRuleFindings(const nlohmann::json& rulesObject)
{
    std::vector<RuleFinding> findings;
    for (const RuleProblem& problem : findRuleProblems(rulesObject)) {
        const auto member = rulesObject.find(problem.name);
        const std::string what = member == rulesObject.end() ? describeRuleProblem(problem) : describeFinding(problem, *member);
        findings.push_back({problem.name, what});
    }
    return findings;
}
