#include "ui/path_exists.h"

#include <windows.h>

#include <shlwapi.h>

bool pathExists(const std::u16string& path)
{
    const std::wstring wide(path.begin(), path.end());
    return PathFileExistsW(wide.c_str()) != FALSE;
}
