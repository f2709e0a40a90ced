// The command-line tool's readers with arbitrary input: a sequence in the
// notation parses back to the same tokens once written out again; the places
// check finds for the members of an accepted file name exactly the members
// the reader keeps, on lines the text has; check and
// list read any bytes as a definitions file, end with a defined status, and
// list --json always prints one JSON document; import reads any bytes as a
// Compose file and, unless it cannot read it, writes a definitions file the
// plug-in's reader accepts.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "check/member_lines.h"
#include "definitions/definitions_merge.h"
#include "definitions/definitions_reader.h"
#include "engine/sequence_notation.h"
#include "glyphon_main.h"
#include "settings/text_conversion.h"

namespace {

void require(bool condition, const char* what, std::string_view detail = {})
{
    if (!condition) {
        std::cerr << "tool readers fuzzer: " << what << "\n" << detail << "\n";
        std::abort();
    }
}

void checkNotation(std::string_view text)
{
    const ParsedSequence parsed = parseSequence(text);
    if (!parsed.ok) return;
    std::string written;
    for (const std::u16string& token : parsed.tokens) {
        if (!written.empty()) written += ' ';
        written += tokenNotation(toUtf8(token));
    }
    const ParsedSequence again = parseSequence(written);
    require(again.ok && again.tokens == parsed.tokens, "notation does not read back", written);
}

void checkMemberLines(const std::string& text)
{
    const nlohmann::json document = parseDefinitions(text);
    if (!document.is_object()) return;
    const MemberLines lines = findMemberLines(text, "implicit combining rules");
    const std::size_t lastLine = 1 + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    std::set<std::string> written;
    for (const WrittenName& name : lines.members) {
        require(name.line >= 1 && name.line <= lastLine, "a member is placed beyond the text", name.name);
        written.insert(name.name);
    }
    std::set<std::string> kept;
    for (auto it = document.begin(); it != document.end(); ++it) kept.insert(it.key());
    require(written == kept, "the members placed are not the members read", text);
    const nlohmann::json* rules = rulesObjectOf(document);
    if (!rules) return;
    std::set<std::string> rulesWritten, rulesKept;
    for (const WrittenName& name : lines.rules) rulesWritten.insert(name.name);
    for (auto it = rules->begin(); it != rules->end(); ++it) rulesKept.insert(it.key());
    require(rulesWritten == rulesKept, "the rules placed are not the rules read", text);
}

int run(std::initializer_list<std::string> arguments, std::string& out)
{
    std::istringstream in;
    std::ostringstream output;
    std::ostringstream errors;
    const int status = runGlyphon(arguments, in, output, errors, GLYPHON_SOURCE_DIR "/dist/Glyphon/glyphon-default.jsonc");
    out = output.str();
    return status;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("glyphon-fuzz-tool-" + std::to_string(getpid()) + ".jsonc");
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkNotation(bytes.substr(0, bytes.find('\n')));
    checkMemberLines(std::string(bytes));

    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::string output;
    const int checked = run({"check", file.string()}, output);
    require(checked == 0 || checked == 1, "check ended with an unexpected status", output);
    const int listed = run({"list", "--definitions", file.string(), "--json"}, output);
    require(listed == 0 || listed == 1, "list ended with an unexpected status", output);
    require(!nlohmann::json::parse(output, nullptr, false).is_discarded(), "list --json printed no JSON", output);
    const int imported = run({"import", file.string(), "--locale-dir", file.parent_path().string()}, output);
    require(imported >= 0 && imported <= 2, "import ended with an unexpected status", output);
    if (imported != 2) {
        require(parseDefinitions(output).is_object(), "import wrote no definitions file", output);
    }
    std::filesystem::remove(file);
    return 0;
}
