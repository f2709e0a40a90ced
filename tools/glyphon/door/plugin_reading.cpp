// Reading one definitions file with the loader's own file call; the text is
// read again to say where things are written, and where an invalid file goes wrong.
#include "door/plugin_bridge.h"

#include "definitions/definitions_file.h"
#include "host/filesystem_path.h"
#include "settings/text_conversion.h"
#include "settings/whole_text.h"

#include <fstream>

namespace {

// The plug-in on Windows reads each CR LF as LF. The fault is at the same
// line and column either way, but the JSON library quotes the text it read:
// folded here too (nothing changes on Windows), the report names LF on every
// system, and both builds of the tool print the same bytes.
std::string asWindowsTextModeReads(const std::string& text)
{
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        folded += text[i];
    }
    return folded;
}

} // namespace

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
    std::ifstream stream(toolPath(path)); // text mode, as the loader reads
    read.text = asWindowsTextModeReads(readWholeText(stream));
    return read;
}
