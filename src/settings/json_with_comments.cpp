#include "settings/json_with_comments.h"

#include <algorithm>
#include <streambuf>
#include <string>
#include <vector>

namespace {

constexpr bool allowExceptions = false;
constexpr bool ignoreComments = true;

// The library's parser takes a NUL byte for the end of the input wherever it
// stands, and for the end of a line comment: "{}", NUL and any junk would
// pass, and a comment would end in the middle of its line. In these files
// a NUL byte is an ordinary byte that no value may hold: comment text
// inside a comment, an error anywhere else. The byte 0x01 means exactly that
// to the parser, so every NUL is read as 0x01.
constexpr char nulByte = '\0';
constexpr char nulStandIn = '\x01';

class NulStandInBuffer : public std::streambuf {
public:
    explicit NulStandInBuffer(std::streambuf* source) : source(source), buffer(1 << 16) {}

protected:
    int_type underflow() override
    {
        const std::streamsize got = source->sgetn(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        if (got <= 0) {
            return traits_type::eof();
        }
        char* const end = buffer.data() + got;
        std::replace(buffer.data(), end, nulByte, nulStandIn);
        setg(buffer.data(), buffer.data(), end);
        return traits_type::to_int_type(buffer.front());
    }

private:
    std::streambuf* source;
    std::vector<char> buffer;
};

} // namespace

// The library's parser is strict (the whole input must be one value) and
// skips a leading byte-order mark by itself.
nlohmann::json parseJsonWithComments(std::istream& stream)
{
    NulStandInBuffer buffer(stream.rdbuf());
    std::istream read(&buffer);
    return nlohmann::json::parse(read, nullptr, allowExceptions, ignoreComments);
}

nlohmann::json parseJsonWithComments(std::string_view text)
{
    if (text.find(nulByte) == std::string_view::npos) {
        return nlohmann::json::parse(text.begin(), text.end(), nullptr, allowExceptions, ignoreComments);
    }
    return nlohmann::json::parse(textAsParsed(text), nullptr, allowExceptions, ignoreComments);
}

std::string textAsParsed(std::string_view text)
{
    std::string parsed(text);
    std::replace(parsed.begin(), parsed.end(), nulByte, nulStandIn);
    return parsed;
}
