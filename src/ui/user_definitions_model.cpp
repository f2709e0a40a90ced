#include "ui/user_definitions_model.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "host/filesystem_path.h"
#include "settings/whole_text.h"

std::u16string modelFilePath(const std::u16string& pluginHome)
{
    return pluginHome + u"\\Glyphon\\userdefinitions-model.jsonc";
}

std::string readModelFile(const std::u16string& path)
{
    // No file can have a name holding U+0000, but the system's open would stop
    // at it and open the file named by the text before it.
    if (path.find(u'\0') != std::u16string::npos) {
        return {};
    }
    const std::filesystem::path file = toFilesystemPath(path);
    // Windows refuses to open a folder as a file; elsewhere it opens and
    // fails on reading. Both builds read it as a file that cannot be opened.
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) {
        return {};
    }
    std::ifstream stream(file); // text mode
    if (!stream.is_open()) {
        return {};
    }
    return readWholeText(stream); // a read error ends the content
}

std::size_t modelTextLength(std::string_view content)
{
    const std::size_t zero = content.find('\0');
    return zero == std::string_view::npos ? content.size() : zero;
}
