// The test host itself: its windows take real keys, it refuses what the
// editor refuses, and it calls a plug-in in the editor's order.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "host/editor_messages.h"
#include "host/host_messages.h"
#include "keyboard_typing.h"
#include "message_pump.h"
#include "plugin_file_check.h"
#include "plugin_function.h"
#include "test_host.h"

namespace {

std::string recordedCalls(HMODULE plugin)
{
    using Recorded = const char* (*)();
    const auto recorded = pluginFunction<Recorded>(plugin, "recordedCalls");
    return recorded != nullptr ? recorded() : "(no record)";
}

bool contains(const std::vector<std::string>& list, const std::string& item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

TEST(TestHostWindows, ViewsAndTheFindDialogTakeRealKeys)
{
    TestHost testHost;
    ASSERT_TRUE(IsWindowVisible(testHost.mainWindow()));
    ASSERT_TRUE(IsWindowVisible(testHost.findDialog()));
    for (const int index : {0, 1}) {
        ASSERT_TRUE(testHost.focusView(index)) << "view " << index;
        typeCharacters(L"Ab1");
        tap(VK_INSERT);
        EXPECT_EQ(testHost.view(index).wideText(), L"Ab1") << "view " << index;
        const std::vector<WPARAM> expected = {'A', VK_SHIFT, 'B', '1', VK_INSERT};
        std::vector<WPARAM> presses = testHost.view(index).keyPresses();
        // Shift was pressed before A: the order as typed.
        EXPECT_EQ(presses, (std::vector<WPARAM>{VK_SHIFT, 'A', 'B', '1', VK_INSERT})) << "view " << index;
        EXPECT_FALSE(testHost.view(index).lostFocus);
    }
    EXPECT_TRUE(testHost.view(0).keyPresses() != std::vector<WPARAM>{}) << "each view keeps its own record";

    ASSERT_TRUE(testHost.focusFindEdit());
    typeCharacters(L"find");
    tap(VK_INSERT);
    EXPECT_EQ(testHost.findText(), L"find");
    std::vector<WPARAM> presses;
    for (const KeyMessage& key : testHost.findKeyMessages) {
        if (key.message == WM_KEYDOWN) presses.push_back(key.wParam);
    }
    EXPECT_EQ(presses, (std::vector<WPARAM>{'F', 'I', 'N', 'D', VK_INSERT}));
}

TEST(TestHostPlugins, GlyphonIsLaidOutAsTheEditorLaysItOut)
{
    TestHost testHost;
    const std::filesystem::path dll = testHost.installGlyphon();
    EXPECT_EQ(dll.filename(), L"Glyphon.dll");
    EXPECT_EQ(dll.parent_path().filename(), L"Glyphon");
    EXPECT_EQ(dll.parent_path().parent_path().filename(), L"plugins");
    for (const wchar_t* shipped : {L"glyphon-default.jsonc", L"userdefinitions-model.jsonc"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(dll.parent_path() / shipped)) << std::filesystem::path(shipped);
    }
    EXPECT_TRUE(std::filesystem::is_directory(testHost.configurationFile().parent_path()));
    EXPECT_FALSE(std::filesystem::exists(testHost.configurationFile()));

    const PluginFileCheck check = checkPluginFile(dll);
    EXPECT_TRUE(check.problems.empty()) << check.problems.front();
}

struct Refused {
    const wchar_t* dll;
    std::vector<std::string> problems;
};

TEST(TestHostPlugins, RefusesWhatTheEditorRefuses)
{
    // A DLL with no exports at all.
    {
        TestHost testHost;
        testHost.installPlugin(programFolder() / L"no_exports_plugin.dll", L"Empty");
        EXPECT_FALSE(testHost.loadPlugin(L"Empty"));
        EXPECT_TRUE(contains(testHost.refusals, "exports nothing"));
        for (const std::string& name : pluginExportNames) {
            EXPECT_TRUE(contains(testHost.refusals, "does not export " + name)) << name;
        }
        EXPECT_FALSE(testHost.loaded());
        EXPECT_TRUE(testHost.calls.empty());
    }
    // An image of the other edition: the same file with the machine of i386
    // for the 64-bit host, of x86-64 for the 32-bit one.
    {
        TestHost testHost;
        const std::filesystem::path dll = testHost.installPlugin(programFolder() / L"recording_plugin.dll", L"Other");
        std::fstream file(dll, std::ios::in | std::ios::out | std::ios::binary);
        file.seekg(0x3C);
        std::int32_t header = 0;
        file.read(reinterpret_cast<char*>(&header), sizeof header);
        file.seekp(header + 4);
        const bool host64 = sizeof(void*) == 8;
        const std::uint16_t otherMachine = host64 ? 0x14C : 0x8664;
        file.write(reinterpret_cast<const char*>(&otherMachine), sizeof otherMachine);
        file.close();
        EXPECT_FALSE(testHost.loadPlugin(L"Other"));
        EXPECT_EQ(testHost.refusals, (std::vector<std::string>{host64 ? "machine 0x14C, not x86-64"
                                                                       : "machine 0x8664, not x86"}));
        EXPECT_FALSE(testHost.loaded());
    }
    // Not an image at all.
    {
        TestHost testHost;
        testHost.folder().write(u"plugins\\Text\\Text.dll", "not a DLL");
        EXPECT_FALSE(testHost.loadPlugin(L"Text"));
        EXPECT_EQ(testHost.refusals, (std::vector<std::string>{"not a Windows image"}));
    }
    // A plug-in for the editor's ANSI builds: loaded, asked, unloaded.
    {
        TestHost testHost;
        testHost.installPlugin(programFolder() / L"recording_ansi_plugin.dll", L"Ansi");
        EXPECT_FALSE(testHost.loadPlugin(L"Ansi"));
        EXPECT_EQ(testHost.refusals, (std::vector<std::string>{"isUnicode answers FALSE"}));
        EXPECT_EQ(testHost.calls, (std::vector<std::string>{"isUnicode"}));
        EXPECT_FALSE(testHost.loaded());
        EXPECT_EQ(GetModuleHandleW(L"Ansi.dll"), nullptr);
    }
}

TEST(TestHostPlugins, CallsAPluginInTheEditorsOrder)
{
    TestHost testHost;
    testHost.installPlugin(programFolder() / L"recording_plugin.dll", L"Recorder");
    ASSERT_TRUE(testHost.loadPlugin(L"Recorder")) << testHost.refusals.size();
    const HMODULE plugin = testHost.pluginModule();
    EXPECT_EQ(recordedCalls(plugin), "isUnicode;getName;setInfo;getFuncsArray;");
    EXPECT_EQ(testHost.pluginName, L"Recorder");

    // The menu: one item per record, a separator for the null command, the
    // identifiers written into the records, the initial check marks shown.
    ASSERT_EQ(testHost.itemCount, 3);
    HMENU menu = testHost.pluginMenu();
    ASSERT_EQ(GetMenuItemCount(menu), 3);
    EXPECT_EQ(GetMenuState(menu, 1, MF_BYPOSITION) & MF_SEPARATOR, static_cast<UINT>(MF_SEPARATOR));
    using CommandId = int (*)(int);
    const auto commandId = pluginFunction<CommandId>(plugin, "recordedCommandId");
    EXPECT_EQ(commandId(0), testHost.commandId(0));
    EXPECT_EQ(commandId(2), testHost.commandId(2));
    EXPECT_NE(commandId(0), commandId(2));
    EXPECT_EQ(static_cast<int>(GetMenuItemID(menu, 0)), testHost.commandId(0));
    EXPECT_FALSE(testHost.menuItemChecked(0));
    EXPECT_TRUE(testHost.menuItemChecked(2));
    wchar_t text[64] = {};
    GetMenuStringW(menu, 2, text, 64, MF_BYPOSITION);
    EXPECT_STREQ(text, L"Third");

    // A command through the menu's identifier; the host message it sends is
    // recorded and answered, and the real menu follows the check mark.
    testHost.answers.received.clear();
    testHost.runMenuCommand(0);
    testHost.runMenuCommand(2);
    ASSERT_EQ(testHost.answers.received.size(), 1u);
    EXPECT_EQ(testHost.answers.received[0].message, NPPM_SETMENUITEMCHECK);
    EXPECT_EQ(testHost.answers.received[0].wParam, 22000u);
    EXPECT_EQ(testHost.answers.received[0].lParam, 1);
    EXPECT_TRUE(testHost.menuItemChecked(0));

    testHost.ready();
    testHost.notify(NPPN_FILESAVED, testHost.view(1).handle(), 0x10010);
    EXPECT_EQ(recordedCalls(plugin), "isUnicode;getName;setInfo;getFuncsArray;command 0;command 2;"
                                     "beNotified 1002 main;beNotified 1010 main;beNotified 1001 main;"
                                     "beNotified 1008 other;");

    testHost.shutDown();
    EXPECT_FALSE(testHost.loaded());
    EXPECT_EQ(GetModuleHandleW(L"Recorder.dll"), nullptr) << "unloaded";
    EXPECT_EQ(testHost.calls,
              (std::vector<std::string>{"isUnicode", "getName", "setInfo", "getFuncsArray", "beNotified 1002",
                                        "beNotified 1010", "beNotified 1001", "beNotified 1008", "beNotified 1019",
                                        "beNotified 1010", "beNotified 1003", "beNotified 1009", "FreeLibrary"}));
}

TEST(TestHostPlugins, OffersTheDirectStatusFunctionOnTheMainView)
{
    for (const bool offered : {true, false}) {
        TestHost testHost;
        testHost.offerDirectStatusFunction = offered;
        testHost.installPlugin(programFolder() / L"recording_plugin.dll", L"Recorder");
        ASSERT_TRUE(testHost.loadPlugin(L"Recorder"));
        const auto function = reinterpret_cast<DirectStatusFunction>(
            SendMessageW(testHost.view(0).handle(), SCI_GETDIRECTSTATUSFUNCTION, 0, 0));
        EXPECT_EQ(function != nullptr, offered);
        if (!offered) continue;

        const std::intptr_t second = SendMessageW(testHost.view(1).handle(), SCI_GETDIRECTPOINTER, 0, 0);
        testHost.view(1).setText("tail");
        int status = -5;
        function(second, SCI_SETSTATUS, 0, 0, &status);
        EXPECT_EQ(status, 0);
        function(second, SCI_SETTARGETRANGE, 0, 0, &status);
        const char inserted[] = "head ";
        EXPECT_EQ(function(second, SCI_REPLACETARGET, 5, reinterpret_cast<std::intptr_t>(inserted), &status), 5);
        EXPECT_EQ(testHost.view(1).text(), "head tail");
        EXPECT_EQ(testHost.view(0).text(), "");
        EXPECT_EQ(testHost.view(1).wideText(), L"head tail");

        testHost.editing.forceStatus(SC_STATUS_FAILURE);
        function(second, SCI_SETSTATUS, 0, 0, &status);
        EXPECT_EQ(status, SC_STATUS_FAILURE);
        ASSERT_EQ(testHost.editing.calls.size(), 4u);
        EXPECT_EQ(testHost.editing.calls[2].text, "head ");
        EXPECT_EQ(testHost.editing.calls[2].view, 1);
    }
}

} // namespace
