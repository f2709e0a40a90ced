// On Windows a path is UTF-16 already: the units pass unchanged, also a
// surrogate outside a pair, which the file system accepts in names.
#include "host/filesystem_path.h"

std::filesystem::path toFilesystemPath(const std::u16string& path)
{
    return std::filesystem::path(std::wstring(path.begin(), path.end()));
}

std::u16string fromFilesystemPath(const std::filesystem::path& path)
{
    const std::wstring& native = path.native();
    return std::u16string(native.begin(), native.end());
}
