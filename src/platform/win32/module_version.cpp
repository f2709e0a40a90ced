// The library's own version resource and the link time stamp of its file header.
#include "ui/module_version.h"

#include <windows.h>

std::optional<ProductVersion> moduleProductVersion(ModuleHandle module)
{
    const auto instance = static_cast<HMODULE>(module);
    HRSRC found = FindResourceW(instance, MAKEINTRESOURCEW(1), RT_VERSION);
    if (found == nullptr) {
        return std::nullopt;
    }
    HGLOBAL loaded = LoadResource(instance, found);
    if (loaded == nullptr) {
        return std::nullopt;
    }
    void* locked = LockResource(loaded);
    if (locked == nullptr) {
        return std::nullopt;
    }
    void* block = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(locked, L"\\", &block, &length) || block == nullptr || length == 0) {
        return std::nullopt;
    }
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(block);
    return ProductVersion{HIWORD(fixed->dwProductVersionMS), LOWORD(fixed->dwProductVersionMS),
                          HIWORD(fixed->dwProductVersionLS), LOWORD(fixed->dwProductVersionLS)};
}

std::uint32_t moduleLinkTime(ModuleHandle module)
{
    // A module instance is the address of its loaded image, which begins with the file's headers.
    const auto* image = static_cast<const unsigned char*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(image);
    const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(image + dos->e_lfanew);
    return headers->FileHeader.TimeDateStamp;
}
