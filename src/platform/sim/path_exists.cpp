// Whether a path exists, in the simulated build's own file system.
#include "ui/path_exists.h"

#include <filesystem>
#include <system_error>

#include "host/filesystem_path.h"

bool pathExists(const std::u16string& path)
{
    if (path.empty()) {
        return false;
    }
    std::error_code error;
    return std::filesystem::exists(toFilesystemPath(path), error);
}
