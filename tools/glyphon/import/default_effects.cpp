/*
 * Merges the imported definitions over a copy of the defaults and compares the two states. Changed
 * results are found by comparing values name by name. Lost typing is found by listing the
 * unreachable names of the merged document and sorting them by which side the name and its blocker
 * come from. The untouched defaults serve as the state before, so a default that could not be
 * typed anyway is not blamed on the import.
 */
#include "import/default_effects.h"

#include "definitions/definitions_merge.h"
#include "notation/definitions_analysis.h"
#include "shared/counted_examples.h"
#include "shared/json_string.h"

namespace {

std::string quoted(const std::string& name) { return printableInComment(jsonStringFromUtf8(name)); }

std::string placeText(const ComposePlace& place) { return printableInComment(place.file) + ":" + std::to_string(place.line); }

// Only string entries count as definitions; an entry of another type is passed over.
bool isDefinition(const nlohmann::json& document, const std::string& name)
{
    const auto found = document.find(name);
    return found != document.end() && found->is_string();
}

} // namespace

std::vector<std::string> defaultEffectsReport(const nlohmann::json& defaults, const std::string& defaultsName,
                                              const ComposeImport& imported)
{
    std::vector<std::string> report;
    // The lookups below need an object, so anything else ends with this single line.
    if (!defaults.is_object()) {
        report.push_back("what the file does to the default definitions is not known: " + printableInComment(defaultsName) +
                         " cannot be used");
        return report;
    }
    nlohmann::json user = nlohmann::json::object();
    for (const auto& [name, definition] : imported.definitions) user[name] = definition.value;
    // A copy, because the original defaults are still needed for both comparisons.
    nlohmann::json merged = defaults;
    mergeUserDefinitions(merged, nlohmann::json(user));

    const std::string of = " of " + printableInComment(defaultsName);
    CountedExamples overridden("default definition" + of + " gets a different result",
                    "default definitions" + of + " get a different result");
    CountedExamples madeUntypeable("default definition" + of + " can no longer be typed (a shorter imported name completes first)",
                        "default definitions" + of + " can no longer be typed (a shorter imported name completes first)");
    CountedExamples blocked("imported definition can never be typed with " + printableInComment(defaultsName) +
                     " (a shorter default name completes first)",
                 "imported definitions can never be typed with " + printableInComment(defaultsName) +
                     " (a shorter default name completes first)");

    for (const auto& [name, definition] : imported.definitions) {
        const auto before = defaults.find(name);
        // The type test must come before get, which throws on an entry that is not a string. A
        // name that keeps its value is no override.
        if (before == defaults.end() || !before->is_string() || before->get<std::string>() == definition.value) continue;
        overridden.add(quoted(name) + " (" + quoted(before->get<std::string>()) + " becomes " + quoted(definition.value) +
                       ") at " + placeText(definition.place));
    }
    const TypeableDefinitions typeableBefore(defaults);
    for (const UnreachableDefinition& unreachable : unreachableDefinitions(merged)) {
        const auto importedHere = imported.definitions.find(unreachable.name);
        const auto importedBlocker = imported.definitions.find(unreachable.blockedBy);
        // A name found on both sides counts as imported. When name and blocker are both imported,
        // neither branch reports it: the import itself leaves out names that a shorter imported
        // one hides.
        if (importedHere == imported.definitions.end()) {
            // A default name: untypeable now, through an imported name, though it could be typed before.
            if (importedBlocker == imported.definitions.end() || !isDefinition(defaults, unreachable.name)) continue;
            // at() finds the name because isDefinition has just confirmed it.
            if (!typeableBefore.typeable(unreachable.name, defaults.at(unreachable.name))) continue;
            madeUntypeable.add(quoted(unreachable.name) + " by " + quoted(unreachable.blockedBy) + " at " +
                               placeText(importedBlocker->second.place));
        } else if (importedBlocker == imported.definitions.end()) {
            blocked.add(quoted(unreachable.name) + " at " + placeText(importedHere->second.place) + " by " +
                        quoted(unreachable.blockedBy));
        }
    }
    // Blocked imports count here too, so this line appears only when none of the three kinds
    // occurred.
    if (overridden.size() + madeUntypeable.size() + blocked.size() == 0) {
        report.push_back("no default definition" + of + " gets a different result or can no longer be typed");
    }
    for (const CountedExamples* kind : {&overridden, &madeUntypeable, &blocked}) kind->appendLine(report);
    return report;
}
