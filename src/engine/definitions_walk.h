#pragma once
// Looking a sequence text up among the definitions: only members whose
// values are strings count. Complete when one is named exactly the text,
// incomplete when one has a longer name beginning with it.
#include <cstddef>
#include <string>
#include <string_view>


enum class WalkOutcome { complete, incomplete, noMatch };

struct WalkResult {
    WalkOutcome outcome = WalkOutcome::noMatch;
    const std::string* value = nullptr; // the definition's text when complete
};

// The search from the first member of the document: from the first member
// whose name is not less than the text, through the members that begin with
// it (they follow one another in name order), the first one with a string
// value decides.
WalkResult walkDefinitions(std::string_view sequenceText);

// The search the engine makes on every key of a running sequence. Each key
// extends the text, so the first member not less than the new text is never
// before the one found for the text without the key: the search goes on
// from there, up the map's tree only as far as the new text can lie and down
// again (engine/onward_search.h). The first key of a sequence searches from
// the root. The position belongs to one sequence: forgetWalkPosition begins
// the next one.
WalkResult walkRunningSequence(std::string_view sequenceText);
void forgetWalkPosition();

// The same outcomes by visiting every member in order until one decides;
// the reference the searches are measured and checked against.
WalkResult walkDefinitionsInOrder(std::string_view sequenceText);
