#pragma once
// Definitions files by path: opening and reading one in the platform's text
// mode (on Windows each CR LF reads as LF), and where the default file lies.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// Nothing when the file cannot be opened (missing, no access, a folder at
// that path, an empty path, a path holding U+0000); otherwise the file's parse result, which is the
// "discarded" value when the text is not valid.
std::optional<nlohmann::json> readDefinitionsFile(const std::u16string& path);

// The default definitions file in the plug-in's folder under the host's plug-in home directory.
std::u16string defaultDefinitionsPath(const std::u16string& pluginHome);
