#pragma once
// Whether a parsed configuration file can be used: the checks made at
// start-up, in their order.
#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>

enum class ConfigurationVerdict {
    accepted,
    notJson,          // message 1
    notForThisPlugin, // message 2
    newerVersion,     // message 3
};

// Deeper documents are refused as not valid JSON: copying, merging and
// writing them back recurse once per level and would exhaust the stack.
inline constexpr std::size_t deepestConfiguration = 512;

// `parsed` is the parser's result for the whole file (discarded when the
// text is not valid JSON).
ConfigurationVerdict checkConfiguration(const nlohmann::json& parsed);

// "*ConfigurationCompatibleVersion*" as a 32-bit signed integer: an integer
// keeps its low 32 bits, a floating number is truncated toward zero (and
// saturates at the ends of the range).
std::int32_t compatibleVersionOf(const nlohmann::json& number);
