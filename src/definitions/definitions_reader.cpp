#include "definitions/definitions_reader.h"

namespace {

constexpr bool allowExceptions = false;
constexpr bool ignoreComments = true;

} // namespace

// The library's parser is strict (the whole input must be one value) and
// skips a leading byte-order mark by itself.
nlohmann::json parseDefinitions(std::istream& stream)
{
    return nlohmann::json::parse(stream, nullptr, allowExceptions, ignoreComments);
}

nlohmann::json parseDefinitions(std::string_view text)
{
    return nlohmann::json::parse(text.begin(), text.end(), nullptr, allowExceptions, ignoreComments);
}
