#include "definitions/definitions_table.h"

nlohmann::json definitions;
std::map<std::u16string, CombiningRule> implicitCombiningRules;

void resetDefinitionsTable()
{
    definitions = nullptr;
    implicitCombiningRules.clear();
}
