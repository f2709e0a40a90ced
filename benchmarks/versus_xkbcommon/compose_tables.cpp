#include "compose_tables.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "definitions/utf8.h"
#include "import/compose_import.h"
#include "import/compose_reader.h"
#include "import/keysym_table.h"
#include "import/keysym_token.h"

namespace {

const char* const localeDirectory = "/usr/share/X11/locale";

std::optional<std::string> readWhole(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The tokens of a carried sequence: one per keysym after Multi_key.
bool tokensOf(const ComposeSequence& sequence, std::vector<std::u16string>& tokens, std::string& name)
{
    for (std::size_t i = 1; i < sequence.events.size(); ++i) {
        const std::optional<Keysym> keysym = findKeysym(sequence.events[i]);
        if (!keysym) return false;
        const KeysymToken token = keysymToken(sequence.events[i], *keysym);
        if (token.role != KeysymRole::token) return false;
        tokens.push_back(utf8ToUtf16(token.token));
        name += token.token;
    }
    return !tokens.empty();
}

ComposeTables build()
{
    ComposeTables tables;
    tables.composeFile = std::string(localeDirectory) + "/en_US.UTF-8/Compose";
    ComposeIncludeSettings settings;
    settings.localeDirectory = localeDirectory;
    const ComposeReading reading = readComposeFile(tables.composeFile, settings, readWhole);
    if (reading.failure) throw std::runtime_error("cannot read " + tables.composeFile + ": " + *reading.failure);
    const ComposeImport imported = importComposeSequences(reading);

    nlohmann::json converted = nlohmann::json::object();
    for (const auto& [name, definition] : imported.definitions) converted[name] = definition.value;
    const auto folder = std::filesystem::temp_directory_path() / "glyphon-versus-xkbcommon";
    std::filesystem::create_directories(folder);
    tables.convertedFile = (folder / "en_US.UTF-8.jsonc").string();
    std::ofstream(tables.convertedFile, std::ios::binary) << converted.dump(1);
    tables.definitionCount = converted.size();
    tables.composeSequences = reading.sequences.size();

    for (const ComposeSequence& sequence : reading.sequences) {
        if (sequence.events.empty() || sequence.events.front() != "Multi_key") continue;
        std::vector<std::u16string> tokens;
        std::string name;
        if (!tokensOf(sequence, tokens, name)) continue;
        const auto carried = imported.definitions.find(name);
        // Only the line the definition came from: a later line of the same name won.
        if (carried == imported.definitions.end() || carried->second.place.line != sequence.place.line ||
            carried->second.place.file != sequence.place.file) {
            continue;
        }
        std::vector<xkb_keysym_t> keysyms;
        for (const std::string& event : sequence.events) keysyms.push_back(findKeysym(event)->value);
        tables.keystrokes += keysyms.size();
        tables.tokens.push_back(std::move(tokens));
        tables.keysyms.push_back(std::move(keysyms));
    }
    return tables;
}

} // namespace

const ComposeTables& composeTables()
{
    static const ComposeTables tables = build();
    return tables;
}
