#include "definitions/definitions_table.h"

nlohmann::json definitions;
std::uint64_t definitionsVersion = 0;
std::map<std::u16string, CombiningRule> implicitCombiningRules;
