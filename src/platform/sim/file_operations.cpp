// File operations off Windows, through the standard library.
#include "settings/file_operations.h"

#include "host/filesystem_path.h"

#include <filesystem>
#include <system_error>

std::int64_t lastWriteTime(const std::u16string& path)
{
    std::error_code error;
    const auto time = std::filesystem::last_write_time(toFilesystemPath(path), error);
    if (error) {
        return unknownWriteTime;
    }
    return static_cast<std::int64_t>(time.time_since_epoch().count());
}

bool replaceFile(const std::u16string& replacement, const std::u16string& target)
{
    // rename(2) replaces the target atomically: readers see the old file or the new one.
    std::error_code error;
    std::filesystem::rename(toFilesystemPath(replacement), toFilesystemPath(target), error);
    return !error;
}
