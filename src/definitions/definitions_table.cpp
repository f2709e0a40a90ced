#include "definitions/definitions_table.h"

nlohmann::json definitions;
std::map<std::u16string, CombiningRule> implicitCombiningRules;
