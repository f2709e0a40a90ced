#include "ui/path_exists.h"

#include <windows.h>

#include <shlwapi.h>

#include "platform/win32/wide_text.h"

bool pathExists(const std::u16string& path)
{
    return PathFileExistsW(wide(path).c_str()) != FALSE;
}
