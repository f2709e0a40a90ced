#pragma once
// Merging a user definitions document over the default one, and finding the
// rules object of the result.
#include <string>

#include <nlohmann/json.hpp>

// The object update without recursive merging: each top-level member of the
// user document replaces the target's member of that name as a whole, or is
// added; the target's other members stay. Values are moved out of the user
// document, never copied, so no depth of nesting makes the merge recurse.
// A target that is not an object (null, or a default file that is invalid or
// holds an array or a scalar) becomes an empty object first: the user's
// definitions are what can still be used. A user document that is not an
// object is not merged: nothing changes, and the result is false.
bool mergeUserDefinitions(nlohmann::json& target, nlohmann::json&& user);

enum class UserDefinitionsOutcome {
    merged,
    cannotOpen,  // missing, no access, a folder, an empty path
    invalid,     // not valid definitions text
    notAnObject, // valid JSON, but no object at the top
};

// Reads the user definitions file at path and merges it into the target.
// Only a merged file changes the target.
UserDefinitionsOutcome mergeUserDefinitionsFile(nlohmann::json& target, const std::u16string& path);

// The value of the member "implicit combining rules" when the document is an
// object holding that member with an object value; otherwise null: no rules.
const nlohmann::json* rulesObjectOf(const nlohmann::json& document);
