#include "shipped_tables.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "../shipped_without_emoji.h"
#include "definitions/definitions_reader.h"
#include "engine/sequence_notation.h"

namespace {

bool isEmojiName(const std::string& name) { return name.rfind("::", 0) == 0; }

void add(ShippedSequences& sequences, const std::string& name)
{
    sequences.tokens.push_back(parseSequence(sequenceNotation(name)).tokens);
    sequences.keystrokes += sequences.tokens.back().size() + 1;
}

ShippedTables build()
{
    ShippedTables tables;
    tables.withEmoji = GLYPHON_SOURCE_DIR "/dist/Glyphon/glyphon-default.jsonc";
    const auto folder = std::filesystem::temp_directory_path() / "glyphon-versus-xkbcommon";
    std::filesystem::create_directories(folder);
    tables.withoutEmoji = (folder / "glyphon-default-without-emoji.jsonc").string();
    writeShippedFileWithoutEmoji(tables.withEmoji, tables.withoutEmoji);
    std::ifstream shipped(tables.withEmoji, std::ios::binary);
    const nlohmann::json document = parseDefinitions(shipped);
    if (!document.is_object()) throw std::runtime_error("cannot read " + tables.withEmoji);
    for (const auto& [name, value] : document.items()) {
        if (value.is_string()) add(isEmojiName(name) ? tables.emoji : tables.names, name);
    }
    return tables;
}

} // namespace

const ShippedTables& shippedTables()
{
    static const ShippedTables tables = build();
    return tables;
}
