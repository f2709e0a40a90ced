#include "ui/shell_open.h"

#include <windows.h>

#include <shellapi.h>

#include "platform/win32/wide_text.h"

void shellOpen(const std::u16string& path)
{
    ShellExecuteW(nullptr, nullptr, wide(path).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}
