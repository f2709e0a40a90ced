#include "definitions/definitions_file.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "definitions/definitions_reader.h"
#include "host/filesystem_path.h"
#include "settings/whole_text.h"

std::optional<nlohmann::json> readDefinitionsFile(const std::u16string& path)
{
    // No file can have a name holding U+0000, but the system's open would stop
    // at it and open the file named by the text before it.
    if (path.find(u'\0') != std::u16string::npos) {
        return std::nullopt;
    }
    const std::filesystem::path file = toFilesystemPath(path);
    // Windows refuses to open a folder as a file; elsewhere it opens and
    // fails on reading. Both builds treat it as a file that cannot be opened.
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) {
        return std::nullopt;
    }
    std::ifstream stream(file); // text mode
    if (!stream.is_open()) {
        return std::nullopt;
    }
    // Read whole, then parsed from memory: the parser reads a contiguous text
    // faster than a stream, which counts with the emoji's thousands of names.
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    const std::string text = readWholeText(stream, error ? 0 : static_cast<std::size_t>(size));
    return parseDefinitions(std::string_view(text));
}

std::u16string defaultDefinitionsPath(const std::u16string& pluginHome)
{
    return pluginHome + u"\\Glyphon\\glyphon-default.jsonc";
}
