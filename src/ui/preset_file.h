#pragma once
// Where a file dialog starts for a path: the folder before the path's last
// "\" and the name after it, or only the whole path as the name when it holds
// no "\" (also an empty path, which gives an empty name).
// Pure, in the foundation: it calls no platform service, so the services may
// use it.
#include <optional>
#include <string>
#include <string_view>

struct PresetFile {
    std::optional<std::u16string> folder; // none: the dialog's own folder
    std::u16string name;
    bool operator==(const PresetFile&) const = default;
};

PresetFile splitPresetFile(std::u16string_view path);
