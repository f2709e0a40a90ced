#include "settings/configuration_checks.h"

#include "settings/json_depth.h"

#include <cmath>
#include <cstdint>
#include <limits>

std::int32_t compatibleVersionOf(const nlohmann::json& number)
{
    if (number.is_number_unsigned()) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(number.get<std::uint64_t>()));
    }
    if (number.is_number_integer()) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(number.get<std::int64_t>()));
    }
    // A floating number beyond the range would be undefined to convert: a
    // huge version is still a newer one, a hugely negative one an older one.
    const double truncated = std::trunc(number.get<double>());
    if (!(truncated < 2147483648.0)) {
        return std::numeric_limits<std::int32_t>::max(); // also NaN: not usable
    }
    if (truncated < -2147483648.0) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(truncated);
}

ConfigurationVerdict checkConfiguration(const nlohmann::json& parsed)
{
    if (parsed.is_discarded() || nestingDepth(parsed) > deepestConfiguration) {
        return ConfigurationVerdict::notJson;
    }
    if (!parsed.is_object()) {
        return ConfigurationVerdict::notForThisPlugin;
    }
    const auto owner = parsed.find("*ConfigurationFor*");
    if (owner == parsed.end() || !owner->is_string() || owner->get_ref<const std::string&>() != "Glyphon") {
        return ConfigurationVerdict::notForThisPlugin;
    }
    const auto compatible = parsed.find("*ConfigurationCompatibleVersion*");
    if (compatible != parsed.end()) {
        if (!compatible->is_number() || compatibleVersionOf(*compatible) > 1) {
            return ConfigurationVerdict::newerVersion;
        }
    }
    return ConfigurationVerdict::accepted;
}
