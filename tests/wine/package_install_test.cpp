// The release zip as a user installs it: unzipped into plugins\Glyphon\ of
// the editor's plug-in home, taken by the test host as the editor takes it,
// switched on from its menu, and typing a letter with an accent.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "glyphon_in_host.h"

namespace {

// Where the build unzipped the release zip, beside the test programs' folder.
std::filesystem::path unzippedPackage() { return programFolder().parent_path() / L"unzipped-package" / L"Glyphon"; }

std::filesystem::path loadedModulePath(HMODULE module)
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(module, path, MAX_PATH);
    return path;
}

class GlyphonFromThePackage : public testing::Test {
protected:
    void SetUp() override
    {
        releaseModifiers();
        ASSERT_TRUE(std::filesystem::exists(unzippedPackage() / L"Glyphon.dll")) << unzippedPackage();
        // Every file of the zip, and nothing from the build tree.
        const std::filesystem::path dll = testHost.installPlugin(unzippedPackage() / L"Glyphon.dll", L"Glyphon", false);
        folder = dll.parent_path();
        for (const auto& entry : std::filesystem::directory_iterator(unzippedPackage())) {
            std::filesystem::copy(entry.path(), folder / entry.path().filename(),
                                  std::filesystem::copy_options::overwrite_existing);
        }
    }

    TestHost testHost;
    std::filesystem::path folder;
};

TEST_F(GlyphonFromThePackage, LoadsFromThePluginFolderAndTypesAnAccentedLetter)
{
    std::set<std::wstring> installed;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) installed.insert(entry.path().filename());
    EXPECT_EQ(installed, (std::set<std::wstring>{L"Glyphon.dll", L"glyphon.exe", L"glyphon-default.jsonc",
                                                 L"userdefinitions-model.jsonc", L"help.htm", L"README.md",
                                                 L"CHANGELOG.md", L"LICENSE.txt"}));

    ASSERT_TRUE(testHost.loadPlugin()) << "the editor would refuse the package's DLL";
    EXPECT_TRUE(std::filesystem::equivalent(loadedModulePath(testHost.pluginModule()), folder / L"Glyphon.dll"))
        << loadedModulePath(testHost.pluginModule());
    testHost.ready();

    // Off after installing; "Enabled" switches it on.
    EXPECT_FALSE(testHost.menuItemChecked(0));
    testHost.runMenuCommand(0);
    pumpUntilQuiet();
    ASSERT_TRUE(testHost.menuItemChecked(0)) << "Enabled did not switch the Glyphon key on";

    ASSERT_TRUE(testHost.focusView(0));
    tap(VK_INSERT);
    typeCharacters(L"'e"); // the acute's rule character, then the letter: the default file's combination
    ASSERT_TRUE(pumpUntil([&] { return testHost.view(0).wideText() == L"\u00E9"; }))
        << "the view holds \"" << testHost.view(0).text() << "\"";
    testHost.shutDown();
}

} // namespace
