// Reading one definitions file as the loader does: a stream in the
// platform's text mode, then the plug-in's reader.
#include "plugin_bridge.h"

#include "definitions/definitions_reader.h"
#include "host/filesystem_path.h"
#include "settings/text_conversion.h"

#include <fstream>
#include <iterator>

std::filesystem::path toolPath(const std::string& path)
{
    return toFilesystemPath(fromUtf8(path));
}

DefinitionsText readDefinitionsText(const std::string& path)
{
    DefinitionsText read;
    std::ifstream stream(toolPath(path));
    if (!stream.is_open()) return read;
    read.opened = true;
    read.text.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    read.document = parseDefinitions(read.text);
    return read;
}
