#include "definitions/combining_rules_builder.h"

#include "definitions/utf8.h"

std::pair<bool, std::uint32_t> toRuleCodePoint(const nlohmann::json& value)
{
    if (value.is_boolean()) {
        return {true, value.get<bool>() ? 1u : 0u};
    }
    if (value.is_string()) {
        const std::u32string codePoints = utf8ToCodePoints(value.get_ref<const std::string&>());
        if (codePoints.size() == 1) {
            return {true, static_cast<std::uint32_t>(codePoints.front())};
        }
    }
    return {false, 0};
}

std::optional<RuleProblem> readCombiningRule(const std::string& name, const nlohmann::json& value, CombiningRule& rule)
{
    if (!value.is_array() || value.size() != 4) {
        return RuleProblem{name, RuleFault::notFourElements, 0};
    }
    const auto [plainAccepted, plain] = toRuleCodePoint(value[0]);
    if (!value[0].is_string() || !plainAccepted) {
        return RuleProblem{name, RuleFault::firstNotOneCharacter, 1};
    }
    rule.plain = plain;
    std::uint32_t* const fields[] = {&rule.repeated, &rule.afterUp, &rule.afterDown};
    for (std::size_t index = 1; index < 4; ++index) {
        const auto [accepted, codePoint] = toRuleCodePoint(value[index]);
        if (!accepted) {
            return RuleProblem{name, RuleFault::elementNotAccepted, static_cast<int>(index) + 1};
        }
        *fields[index - 1] = codePoint;
    }
    return std::nullopt;
}

std::vector<RuleProblem> findRuleProblems(const nlohmann::json& rules)
{
    std::vector<RuleProblem> problems;
    if (!rules.is_object()) {
        return problems;
    }
    for (const auto& [name, value] : rules.items()) {
        CombiningRule ignored;
        if (auto problem = readCombiningRule(name, value, ignored)) {
            problems.push_back(std::move(*problem));
        }
    }
    return problems;
}

std::string describeRuleProblem(const RuleProblem& problem)
{
    const std::string rule = "rule \"" + problem.name + "\": ";
    switch (problem.fault) {
    case RuleFault::notFourElements:
        return rule + "the value is not an array of exactly four elements";
    case RuleFault::firstNotOneCharacter:
        return rule + "element 1 is not a string of exactly one character";
    case RuleFault::elementNotAccepted:
        return rule + "element " + std::to_string(problem.element) +
               " is not a string of exactly one character, false or true";
    }
    return rule + "malformed";
}

void buildCombiningRules(const nlohmann::json& rules, CombiningRuleTable& table)
{
    if (!rules.is_object()) {
        return;
    }
    for (const auto& [name, value] : rules.items()) {
        CombiningRule& rule = table[utf8ToUtf16(name)];
        if (readCombiningRule(name, value, rule)) {
            table.clear();
            return;
        }
    }
}
