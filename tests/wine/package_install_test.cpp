// The release zip as a user installs it: unzipped into plugins\Glyphon\ of
// the editor's plug-in home, taken by the test host as the editor takes it,
// switched on from its menu, and typing a letter with an accent.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "glyphon_in_host.h"
#include "host/menu_table.h"
#include "support/scripted_user_scope.h"
#include "support/shell_open_record.h"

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

    // A shipped file as the plug-in names it: the plug-in home, then \Glyphon\ and the name.
    std::u16string shippedPath(const std::u16string& name) const
    {
        return testHost.pluginHomePath() + u"\\Glyphon\\" + name;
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

// The About dialog's two links open the documents that came in the zip.
TEST_F(GlyphonFromThePackage, TheAboutDialogOpensTheDocumentsOfThePackage)
{
    ScriptedUserScope user;
    ASSERT_TRUE(testHost.loadPlugin());
    testHost.ready();

    scriptedUser.aboutDialogs.answer(AboutDialogReply::moreAboutGlyphon);
    testHost.runMenuCommand(menuHelpAboutItem);
    ASSERT_EQ(scriptedUser.aboutDialogs.shown.size(), 1u) << "the About dialog was not seen";
    for (const std::u16string name : {u"CHANGELOG.md", u"LICENSE.txt", u"README.md"}) {
        const HostDouble::Buffer* opened = testHost.answers.bufferWithPath(shippedPath(name));
        ASSERT_NE(opened, nullptr) << std::string(name.begin(), name.end()) << " was not opened";
        EXPECT_TRUE(opened->readOnly) << std::string(name.begin(), name.end());
    }
    EXPECT_EQ(testHost.answers.currentBufferId(), testHost.answers.bufferWithPath(shippedPath(u"CHANGELOG.md"))->id)
        << "the change log is not in front";

    const ShellOpenRecord shell;
    scriptedUser.aboutDialogs.answer(AboutDialogReply::help);
    testHost.runMenuCommand(menuHelpAboutItem);
    ASSERT_EQ(scriptedUser.aboutDialogs.shown.size(), 2u);
    EXPECT_EQ(shell.opened(1), std::vector<std::u16string>{shippedPath(u"help.htm")});
    EXPECT_TRUE(std::filesystem::exists(folder / L"help.htm"));
    EXPECT_TRUE(scriptedUser.surprises.empty()) << scriptedUser.surprises.front();
    testHost.shutDown();
}

} // namespace
