#include "definitions/definitions_merge.h"

#include <optional>

#include "definitions/definitions_file.h"
#include "definitions/definitions_table.h"

bool mergeUserDefinitions(nlohmann::json& target, nlohmann::json&& user)
{
    if (!user.is_object()) {
        return false;
    }
    if (!target.is_object()) {
        target = nlohmann::json::object();
    }
    for (auto& [name, value] : user.items()) {
        target[name] = std::move(value);
    }
    return true;
}

UserDefinitionsOutcome mergeUserDefinitionsFile(nlohmann::json& target, const std::u16string& path)
{
    std::optional<nlohmann::json> user = readDefinitionsFile(path);
    if (!user) {
        return UserDefinitionsOutcome::cannotOpen;
    }
    if (user->is_discarded()) {
        return UserDefinitionsOutcome::invalid;
    }
    if (!mergeUserDefinitions(target, std::move(*user))) {
        return UserDefinitionsOutcome::notAnObject;
    }
    return UserDefinitionsOutcome::merged;
}

const nlohmann::json* rulesObjectOf(const nlohmann::json& document)
{
    if (!document.is_object()) {
        return nullptr;
    }
    const auto member = document.find(implicitCombiningRulesMember);
    if (member == document.end() || !member->is_object()) {
        return nullptr;
    }
    return &*member;
}
