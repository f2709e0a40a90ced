#include "ui/preset_file.h"

PresetFile splitPresetFile(std::u16string_view path)
{
    const std::size_t last = path.rfind(u'\\');
    if (path.empty() || last == std::u16string_view::npos) {
        return {std::nullopt, std::u16string(path)};
    }
    return {std::u16string(path.substr(0, last)), std::u16string(path.substr(last + 1))};
}
