#include "ui/user_definitions_model.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "host/filesystem_path.h"

std::u16string modelFilePath(const std::u16string& pluginHome)
{
    return pluginHome + u"\\Glyphon\\userdefinitions-model.jsonc";
}

std::string readModelFile(const std::u16string& path)
{
    std::ifstream stream(toFilesystemPath(path)); // text mode
    if (!stream.is_open()) {
        return {};
    }
    // A folder opens off Windows and reads as nothing: empty, as on Windows.
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

std::size_t modelTextLength(std::string_view content)
{
    const std::size_t zero = content.find('\0');
    return zero == std::string_view::npos ? content.size() : zero;
}
