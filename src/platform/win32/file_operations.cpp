// File operations on Windows.
#include "settings/file_operations.h"

#include <windows.h>

#include "platform/win32/wide_text.h"

std::int64_t lastWriteTime(const std::u16string& path)
{
    // Opening the file (not the link) follows symbolic links; FILETIME has a
    // unit of 100 ns, where the standard library's stat here has whole seconds.
    const HANDLE file = CreateFileW(wide(path).c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return unknownWriteTime;
    }
    FILETIME written = {};
    const BOOL ok = GetFileTime(file, nullptr, nullptr, &written);
    CloseHandle(file);
    if (!ok) {
        return unknownWriteTime;
    }
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(written.dwHighDateTime) << 32) |
                                     written.dwLowDateTime);
}

bool replaceFile(const std::u16string& replacement, const std::u16string& target)
{
    return MoveFileExW(wide(replacement).c_str(), wide(target).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
}
