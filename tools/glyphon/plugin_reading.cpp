// Reading one definitions file with the loader's own file call; the text is
// read again only to say where an invalid file goes wrong.
#include "plugin_bridge.h"

#include "definitions/definitions_file.h"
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
    std::optional<nlohmann::json> document = readDefinitionsFile(fromUtf8(path));
    if (!document) return read;
    read.opened = true;
    read.document = std::move(*document);
    if (read.document.is_discarded()) {
        std::ifstream stream(toolPath(path)); // text mode, as the loader reads
        read.text.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    }
    return read;
}
