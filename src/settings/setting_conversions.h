#pragma once
// How a setting's value is read from and written to its JSON member. A read
// that does not fit the type reports false and leaves the value alone.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

// A boolean only: a number or a string is not a boolean.
bool convertFromJson(const nlohmann::json& member, bool& value);

// A signed integer wraps to unsigned 64 bits; a floating number is truncated
// toward zero, and fails when the truncated value lies outside what a 64-bit
// integer (signed or unsigned) can hold.
bool convertFromJson(const nlohmann::json& member, std::uint64_t& value);

// A string only, as UTF-16.
bool convertFromJson(const nlohmann::json& member, std::u16string& value);

nlohmann::json convertToJson(bool value);
nlohmann::json convertToJson(std::uint64_t value);
nlohmann::json convertToJson(const std::u16string& value);
