#include "ui/shell_open.h"

#include <windows.h>

#include <shellapi.h>

#include <string>

void shellOpen(const std::u16string& path)
{
    const std::wstring file(path.begin(), path.end());
    ShellExecuteW(nullptr, nullptr, file.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}
