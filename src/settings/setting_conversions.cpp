#include "settings/setting_conversions.h"

#include "settings/text_conversion.h"

#include <cmath>

bool convertFromJson(const nlohmann::json& member, bool& value)
{
    if (!member.is_boolean()) {
        return false;
    }
    value = member.get<bool>();
    return true;
}

bool convertFromJson(const nlohmann::json& member, std::uint64_t& value)
{
    if (member.is_number_unsigned()) {
        value = member.get<std::uint64_t>();
        return true;
    }
    if (member.is_number_integer()) {
        value = static_cast<std::uint64_t>(member.get<std::int64_t>());
        return true;
    }
    if (member.is_number_float()) {
        // Converting a double outside the target's range is undefined, so the
        // range is checked on the truncated value first: [-2^63, 2^64).
        const double truncated = std::trunc(member.get<double>());
        if (!(truncated >= -9223372036854775808.0 && truncated < 18446744073709551616.0)) {
            return false; // also NaN
        }
        if (truncated < 0) {
            value = static_cast<std::uint64_t>(static_cast<std::int64_t>(truncated));
        } else {
            value = static_cast<std::uint64_t>(truncated);
        }
        return true;
    }
    return false;
}

bool convertFromJson(const nlohmann::json& member, std::u16string& value)
{
    if (!member.is_string()) {
        return false;
    }
    value = fromUtf8(member.get_ref<const std::string&>());
    return true;
}

nlohmann::json convertToJson(bool value) { return value; }

nlohmann::json convertToJson(std::uint64_t value) { return value; }

nlohmann::json convertToJson(const std::u16string& value) { return toUtf8(value); }
