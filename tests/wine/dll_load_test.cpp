// Glyphon.dll loads in a real Windows process and carries its version resource.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "glyphon_version.h"

TEST(GlyphonDll, LoadsBesideTheTestProgram)
{
    HMODULE module = LoadLibraryW(L"Glyphon.dll");
    ASSERT_NE(module, nullptr) << "error " << GetLastError();
    EXPECT_TRUE(FreeLibrary(module));
}

TEST(GlyphonDll, CarriesTheProjectVersion)
{
    wchar_t path[MAX_PATH];
    HMODULE module = LoadLibraryW(L"Glyphon.dll");
    ASSERT_NE(module, nullptr);
    ASSERT_GT(GetModuleFileNameW(module, path, MAX_PATH), 0u);
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(path, &handle);
    ASSERT_GT(size, 0u);
    std::vector<char> data(size);
    ASSERT_TRUE(GetFileVersionInfoW(path, 0, size, data.data()));
    VS_FIXEDFILEINFO* info = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&info), &length));
    EXPECT_EQ(HIWORD(info->dwFileVersionMS), GLYPHON_VERSION_MAJOR);
    EXPECT_EQ(LOWORD(info->dwFileVersionMS), GLYPHON_VERSION_MINOR);
    EXPECT_EQ(HIWORD(info->dwFileVersionLS), GLYPHON_VERSION_PATCH);
    FreeLibrary(module);
}
