// Glyphon.dll loads in a real Windows process and carries its version resource.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "glyphon_version.h"

TEST(GlyphonDll, LoadsBesideTheTestProgram)
{
    // No folder is given, so Windows' search order decides, and it looks in the program's own
    // folder.
    HMODULE module = LoadLibraryW(L"Glyphon.dll");
    ASSERT_NE(module, nullptr) << "error " << GetLastError();
    EXPECT_TRUE(FreeLibrary(module));
}

TEST(GlyphonDll, CarriesTheProjectVersion)
{
    wchar_t path[MAX_PATH];
    HMODULE module = LoadLibraryW(L"Glyphon.dll");
    ASSERT_NE(module, nullptr);
    // The version functions read a file on disk, not a loaded module, so the path is asked from
    // the module just loaded.
    ASSERT_GT(GetModuleFileNameW(module, path, MAX_PATH), 0u);
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(path, &handle);
    ASSERT_GT(size, 0u);
    std::vector<char> data(size);
    ASSERT_TRUE(GetFileVersionInfoW(path, 0, size, data.data()));
    VS_FIXEDFILEINFO* info = nullptr;
    UINT length = 0;
    // The root block is the fixed version information. info points into data, so it is valid as
    // long as data lives and is not freed by itself.
    ASSERT_TRUE(VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&info), &length));
    // Each DWORD packs two numbers: version 1.2.3 has 0x00010002 in the MS half and 3 in the high
    // word of the LS half. The fourth number, the low word of LS, is not compared.
    EXPECT_EQ(HIWORD(info->dwFileVersionMS), GLYPHON_VERSION_MAJOR);
    EXPECT_EQ(LOWORD(info->dwFileVersionMS), GLYPHON_VERSION_MINOR);
    EXPECT_EQ(HIWORD(info->dwFileVersionLS), GLYPHON_VERSION_PATCH);
    FreeLibrary(module);
}

TEST(GlyphonDll, ExportsTheSixFunctionsTheHostLooksUp)
{
    HMODULE module = LoadLibraryW(L"Glyphon.dll");
    ASSERT_NE(module, nullptr);
    // GetProcAddress matches the exact, case-sensitive name, so an export with a C++ decorated
    // name would not be found.
    for (const char* name : {"setInfo", "getName", "getFuncsArray", "beNotified", "messageProc", "isUnicode"}) {
        EXPECT_NE(GetProcAddress(module, name), nullptr) << name;
    }
    // What the host asks before it takes a plug-in, and the name it shows.
    using IsUnicode = BOOL (*)();
    using GetName = const wchar_t* (*)();
    using MessageProc = LRESULT (*)(UINT, WPARAM, LPARAM);
    const auto isUnicode = reinterpret_cast<IsUnicode>(reinterpret_cast<void*>(GetProcAddress(module, "isUnicode")));
    const auto getName = reinterpret_cast<GetName>(reinterpret_cast<void*>(GetProcAddress(module, "getName")));
    const auto messageProc =
        reinterpret_cast<MessageProc>(reinterpret_cast<void*>(GetProcAddress(module, "messageProc")));
    ASSERT_NE(isUnicode, nullptr);
    ASSERT_NE(getName, nullptr);
    ASSERT_NE(messageProc, nullptr);
    // These three are called without setInfo before them, so they have to work while the library
    // knows nothing of its host.
    EXPECT_EQ(isUnicode(), TRUE);
    EXPECT_EQ(std::wstring(getName()), L"Glyphon");
    EXPECT_EQ(messageProc(WM_USER, 1, 2), 1);
    FreeLibrary(module);
}
