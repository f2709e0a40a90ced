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

// The search the engine makes on every key: the map's own search from its
// root for the first member whose name is not less than the text, then
// through the members that begin with it (they follow one another in name
// order); the first one with a string value decides. The table is the parsed
// document itself, so nothing is kept between keys and nothing is built
// beside it.
WalkResult walkDefinitions(std::string_view sequenceText);

// The same outcomes by visiting every member in order until one decides;
// the reference the search is measured and checked against.
WalkResult walkDefinitionsInOrder(std::string_view sequenceText);
