#include "definitions/definitions_loader.h"

#include <optional>

#include "definitions/combining_rules_builder.h"
#include "definitions/definitions_file.h"
#include "definitions/definitions_merge.h"
#include "definitions/definitions_table.h"
#include "host/host_paths.h"
#include "host/menu_table.h"
#include "settings/settings.h"

bool replaceDefinitionsFromFile(const std::u16string& defaultPath)
{
    std::optional<nlohmann::json> document = readDefinitionsFile(defaultPath);
    if (!document.has_value()) {
        return false;
    }
    // The previous table goes with the swapped-out document, even when the
    // new one is the "discarded" value of an invalid file.
    definitions.swap(document.value());
    return true;
}

void rebuildCombiningRules()
{
    implicitCombiningRules.clear();
    if (const nlohmann::json* rules = rulesObjectOf(definitions)) {
        buildCombiningRules(*rules, implicitCombiningRules);
    }
}

bool loadDefinitions()
{
    if (!replaceDefinitionsFromFile(defaultDefinitionsPath(pluginHomePath()))) {
        return false;
    }
    if (userDefinitionsEnabled.get()) {
        if (mergeUserDefinitionsFile(definitions, userDefinitionsFile.get()) != UserDefinitionsOutcome::merged) {
            userDefinitionsEnabled.set(false);
        }
    }
    rebuildCombiningRules();
    setMenuItemCheck(menuUserDefinitionsFileItem, userDefinitionsEnabled.get());
    return true;
}
