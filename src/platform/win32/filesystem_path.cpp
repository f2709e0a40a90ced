// On Windows a path is UTF-16 already: the units pass unchanged, also a
// surrogate outside a pair, which the file system accepts in names.
#include "host/filesystem_path.h"

#include "platform/win32/wide_text.h"

std::filesystem::path toFilesystemPath(const std::u16string& path)
{
    return std::filesystem::path(wide(path));
}

std::u16string fromFilesystemPath(const std::filesystem::path& path)
{
    return portable(path.native());
}
