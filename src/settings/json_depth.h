#pragma once
// How deeply containers nest in a JSON value, measured without recursion, so
// that a value of any depth can be measured: a scalar is 0, {} and [] are 1,
// {"a": []} is 2.
#include <cstddef>

#include <nlohmann/json.hpp>

std::size_t nestingDepth(const nlohmann::json& value);
