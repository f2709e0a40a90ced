#include "check/json_syntax_error.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "definitions/definitions_reader.h"
#include "shared/json_tokens.h"

namespace {

// Accepts every value; only the first fault is kept.
class FaultRecorder : public nlohmann::json::json_sax_t {
public:
    bool null() override { return seen(); }
    bool boolean(bool) override { return seen(); }
    bool number_integer(number_integer_t) override { return seen(); }
    bool number_unsigned(number_unsigned_t) override { return seen(); }
    bool number_float(number_float_t, const string_t&) override { return seen(); }
    bool string(string_t&) override { return seen(); }
    bool binary(binary_t&) override { return seen(); }
    bool start_object(std::size_t) override { return seen(); }
    bool key(string_t&) override { return seen(); }
    bool end_object() override { return seen(); }
    bool start_array(std::size_t) override { return seen(); }
    bool end_array() override { return seen(); }
    bool parse_error(std::size_t position, const std::string& lastToken, const nlohmann::detail::exception& fault) override
    {
        failed = true;
        bytesRead = position;
        token = lastToken;
        report = fault.what();
        return false;
    }

    bool failed = false;
    bool valueBegan = false; // some value (or its opening bracket) came before the fault
    std::size_t bytesRead = 0;
    std::string token;
    std::string report;

private:
    bool seen()
    {
        valueBegan = true;
        return true;
    }
};

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The library's words without its exception tag and its own position.
std::string libraryWords(const std::string& report)
{
    const std::size_t column = report.find(", column ");
    if (column != std::string::npos) {
        const std::size_t colon = report.find(": ", column);
        if (colon != std::string::npos) return report.substr(colon + 2);
    }
    const std::size_t tag = report.find("] ");
    return tag == std::string::npos ? report : report.substr(tag + 2);
}

// What comes before an offset, by a scan from the start of the text (the
// parser read that far, so its tokens are whole): where the last token
// character lies, past white space and comments, and where the string begins
// that is still open at the offset.
struct TextBefore {
    std::size_t lastToken = std::string::npos;
    std::size_t openString = std::string::npos;
};

TextBefore scanBefore(const std::string& text, std::size_t offset)
{
    TextBefore before;
    for (const JsonToken& token : scanJsonWithComments(text)) {
        if (token.begin >= offset) break;
        if (token.kind == JsonTokenKind::lineComment || token.kind == JsonTokenKind::blockComment) continue;
        if (token.kind == JsonTokenKind::string && (!token.closed || token.end > offset)) {
            before.openString = token.begin;
            break;
        }
        before.lastToken = std::min(token.end, offset) - 1;
    }
    return before;
}

// A file in UTF-16: a byte-order mark, or every other byte 0 at its start.
std::optional<std::string> utf16Form(const std::string& text)
{
    if (text.compare(0, 2, "\xFF\xFE") == 0) return "it begins with the byte-order mark FF FE";
    if (text.compare(0, 2, "\xFE\xFF") == 0) return "it begins with the byte-order mark FE FF";
    const std::size_t checked = std::min<std::size_t>(text.size(), 64) & ~std::size_t(1);
    if (checked < 2) return std::nullopt;
    bool evenZero = true, oddZero = true;
    for (std::size_t i = 0; i < checked; i += 2) {
        evenZero = evenZero && text[i] == 0;
        oddZero = oddZero && text[i + 1] == 0;
    }
    if (evenZero != oddZero) return "every other byte is 0";
    return std::nullopt;
}

std::string plainWords(const std::string& text, std::size_t faultOffset, const std::string& words, bool valueBegan)
{
    const char fault = faultOffset < text.size() ? text[faultOffset] : 0;
    if (fault == '}' || fault == ']') {
        const std::size_t last = scanBefore(text, faultOffset).lastToken;
        if (last != std::string::npos && text[last] == ',') return "a comma after the last member or element is not allowed";
    }
    if (contains(words, "unexpected end of input")) {
        // The end came before any value began: only blanks and comments.
        if (!valueBegan) return "the file holds no JSON value";
        return "the text ends before the JSON value is complete";
    }
    if (contains(words, "invalid comment")) return "a comment is // to the end of the line, or /* to the next */";
    if (contains(words, "expected end of input")) return "only white space and comments may follow the top-level value";
    if (contains(words, "must be escaped")) return "a control character inside a string must be written as an escape";
    if (contains(words, "ill-formed UTF-8")) return "the text is not valid UTF-8 here";
    if (contains(words, "surrogate")) return "a \\u escape of a surrogate must be one half of a valid pair";
    if (contains(words, "invalid string")) return "this string is not valid JSON";
    if (contains(words, "invalid number")) return "this is not a valid JSON number";
    if (contains(words, "invalid literal")) {
        return "not a JSON value (names and strings are written in double quotes; the literals are true, false and null)";
    }
    if (contains(words, "expected ':'")) return "a member's name must be followed by a colon";
    if (contains(words, "expected '}'") || contains(words, "expected ']'")) {
        return "members and elements are separated by commas";
    }
    if (contains(words, "expected string literal")) return "a member's name must be a string in double quotes";
    return "syntax error";
}

} // namespace

std::optional<JsonSyntaxError> findJsonSyntaxError(const std::string& text)
{
    FaultRecorder recorder;
    nlohmann::json::sax_parse(textAsParsed(text), &recorder, nlohmann::json::input_format_t::json, true, true);
    if (!recorder.failed) return std::nullopt;

    if (const std::optional<std::string> utf16 = utf16Form(text)) {
        JsonSyntaxError error;
        error.positioned = false;
        error.why = "the file is UTF-16 (" + *utf16 + "): save it as UTF-8";
        return error;
    }

    // The library counts the offending byte among those read.
    std::size_t faultOffset = recorder.bytesRead > 0 ? recorder.bytesRead - 1 : 0;
    if (faultOffset > text.size()) faultOffset = text.size();
    // A whole string or number where none belongs: point at its beginning.
    const std::string& token = recorder.token;
    if ((contains(recorder.report, "unexpected string literal") || contains(recorder.report, "unexpected number literal")) &&
        !token.empty() && token.size() <= faultOffset + 1 && text.compare(faultOffset + 1 - token.size(), token.size(), token) == 0) {
        faultOffset = faultOffset + 1 - token.size();
    }
    const std::string words = libraryWords(recorder.report);
    std::string plain = plainWords(text, faultOffset, words, recorder.valueBegan);

    const char fault = faultOffset < text.size() ? text[faultOffset] : 0;
    if (plain == "a comma after the last member or element is not allowed") {
        // Reported where the comma is, not where the bracket closes.
        faultOffset = scanBefore(text, faultOffset).lastToken;
    } else if (contains(words, "invalid string") && (fault == '\n' || fault == '\r' || faultOffset >= text.size())) {
        // A line or the text that ends inside a string: the closing quote is missing.
        const std::size_t begin = scanBefore(text, faultOffset).openString;
        if (begin != std::string::npos) {
            plain = std::string("this string is not closed: the ") + (faultOffset >= text.size() ? "file" : "line") +
                    " ends before its closing quote";
            faultOffset = begin;
        }
    }

    JsonSyntaxError error;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < faultOffset; ++i) {
        if (text[i] == '\n') {
            ++error.line;
            lineStart = i + 1;
        }
    }
    if (lineStart == 0 && text.compare(0, 3, "\xEF\xBB\xBF") == 0 && faultOffset >= 3) lineStart = 3;
    for (std::size_t i = lineStart; i < faultOffset; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++error.column;
    }
    error.why = plain + " (" + words + ")";
    return error;
}
