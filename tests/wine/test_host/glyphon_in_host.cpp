#include "glyphon_in_host.h"

#include <fstream>
#include <iterator>

std::string GlyphonInHost::configurationFileText() const
{
    std::ifstream file(testHost.configurationFile(), std::ios::binary);
    if (!file) {
        return "(none)";
    }
    return std::string(std::istreambuf_iterator<char>(file), {});
}
