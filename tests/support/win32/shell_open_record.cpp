#include "support/shell_open_record.h"

#include <windows.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>
#include <thread>

#include "settings/text_conversion.h"

namespace {

const wchar_t recorderType[] = L"GlyphonTestRecorder.htm";

// The recorder program built beside the tests, as Wine sees the Unix path.
std::wstring recorderPath()
{
    const std::string unixPath = GLYPHON_SHELL_OPEN_RECORDER;
    std::wstring path = L"Z:";
    for (const char c : unixPath) {
        path.push_back(c == '/' ? L'\\' : static_cast<wchar_t>(c));
    }
    return path;
}

void setDefaultValue(const std::wstring& key, const std::wstring& value)
{
    HKEY opened = nullptr;
    if (RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &opened, nullptr) !=
        ERROR_SUCCESS) {
        return;
    }
    RegSetValueExW(opened, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(opened);
}

bool readDefaultValue(const std::wstring& key, std::wstring& value)
{
    wchar_t buffer[512] = {};
    DWORD size = sizeof buffer - sizeof(wchar_t);
    if (RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, buffer, &size) !=
        ERROR_SUCCESS) {
        return false;
    }
    value = buffer;
    return true;
}

std::vector<std::u16string> readLog(const std::filesystem::path& log)
{
    std::ifstream in(log, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::u16string> lines;
    std::size_t start = 0;
    for (std::size_t end = bytes.find('\n'); end != std::string::npos; end = bytes.find('\n', start)) {
        lines.push_back(fromUtf8(std::string_view(bytes).substr(start, end - start)));
        start = end + 1;
    }
    return lines;
}

} // namespace

ShellOpenRecord::ShellOpenRecord()
{
    log = std::filesystem::temp_directory_path() /
          (L"glyphon-shell-open-" + std::to_wstring(GetCurrentProcessId()) + L".txt");
    std::error_code ignored;
    std::filesystem::remove(log, ignored);
    hadHandler = readDefaultValue(L".htm", previousHandler);
    setDefaultValue(L".htm", recorderType);
    setDefaultValue(std::wstring(recorderType) + L"\\shell\\open\\command",
                    L"\"" + recorderPath() + L"\" \"" + log.wstring() + L"\" \"%1\"");
}

ShellOpenRecord::~ShellOpenRecord()
{
    if (hadHandler) {
        setDefaultValue(L".htm", previousHandler);
    } else {
        RegDeleteTreeW(HKEY_CLASSES_ROOT, L".htm");
    }
    RegDeleteTreeW(HKEY_CLASSES_ROOT, recorderType);
    std::error_code ignored;
    std::filesystem::remove(log, ignored);
}

std::vector<std::u16string> ShellOpenRecord::opened(std::size_t expected) const
{
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + (expected == 0 ? milliseconds(500) : seconds(10));
    std::vector<std::u16string> lines = readLog(log);
    while (lines.size() < std::max<std::size_t>(expected, 1) && steady_clock::now() < deadline) {
        std::this_thread::sleep_for(milliseconds(20));
        lines = readLog(log);
    }
    return lines;
}
