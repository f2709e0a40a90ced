// A stand-in for the program the shell starts to open a page: appends the
// path it was given to a log file, one UTF-8 line each, so that a test sees
// what the shell was asked to open without starting a browser.
// Usage: shell_open_recorder LOG PATH
#include <windows.h>

#include <shellapi.h>

#include <string>

int main()
{
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr || count != 3) {
        return 2;
    }
    const std::wstring path = arguments[2];
    std::string line(static_cast<std::size_t>(path.size()) * 4 + 1, '\0');
    const int length = WideCharToMultiByte(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), line.data(),
                                           static_cast<int>(line.size()), nullptr, nullptr);
    line.resize(static_cast<std::size_t>(length));
    line += '\n';
    HANDLE log = CreateFileW(arguments[1], FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    if (log == INVALID_HANDLE_VALUE) {
        return 1;
    }
    DWORD written = 0;
    // One write, so a reader never sees half a line.
    const BOOL ok = WriteFile(log, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    CloseHandle(log);
    LocalFree(arguments);
    return ok ? 0 : 1;
}
