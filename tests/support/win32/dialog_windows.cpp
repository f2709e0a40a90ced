#include "support/win32/dialog_windows.h"

#include <cwctype>

std::u16string windowText(HWND window)
{
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
    return std::u16string(text.begin(), text.end());
}

std::wstring className(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

namespace {

// The file name of the module that holds an address, in lower case; empty if none does.
std::wstring moduleOf(LONG_PTR address)
{
    HMODULE module = nullptr;
    if (address == 0 ||
        !GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCWSTR>(address), &module)) {
        return {};
    }
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
    std::wstring name(path, length);
    name.erase(0, name.find_last_of(L"\\/") + 1);
    for (wchar_t& c : name) {
        c = static_cast<wchar_t>(std::towlower(c));
    }
    return name;
}

} // namespace

DialogKind dialogKind(HWND window)
{
    if (window == nullptr || className(window) != L"#32770") {
        return DialogKind::other;
    }
    const std::wstring module = moduleOf(GetWindowLongPtrW(window, DWLP_DLGPROC));
    if (module == L"user32.dll") {
        return DialogKind::messageBox;
    }
    if (module == L"comctl32.dll") {
        return DialogKind::taskDialog;
    }
    if (module == L"comdlg32.dll") {
        return DialogKind::fileDialog;
    }
    return DialogKind::other;
}
