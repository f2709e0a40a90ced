// The Glyphon key dialog inside the real editor, and a shortcut of the
// editor's own (shortcuts.xml) on "Glyphon > Enabled".
#include "in_editor.h"

namespace {

// The configuration file with F9 (hot-key code 0x78) as the Glyphon key, switched on.
const char f9Configuration[] =
    "{\r\n"
    "    \"*ConfigurationCompatibleVersion*\": 1,\r\n"
    "    \"*ConfigurationFor*\": \"Glyphon\",\r\n"
    "    \"*ConfigurationVersion*\": 1,\r\n"
    "    \"GlyphonEnabled\": true,\r\n"
    "    \"GlyphonKey\": 120\r\n"
    "}";

// The editor's shortcuts file with Ctrl+Alt+G on the plug-in command of
// Glyphon.dll with index 0 ("Enabled"): what the editor's Shortcut Mapper writes.
const char shortcutsWithEnabledOnCtrlAltG[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n"
    "<NotepadPlus>\r\n"
    "    <InternalCommands />\r\n"
    "    <Macros />\r\n"
    "    <UserDefinedCommands />\r\n"
    "    <PluginCommands>\r\n"
    "        <PluginCommand moduleName=\"Glyphon.dll\" internalID=\"0\" Ctrl=\"yes\" Alt=\"yes\" Shift=\"no\" Key=\"71\" />\r\n"
    "    </PluginCommands>\r\n"
    "    <ScintillaKeys />\r\n"
    "</NotepadPlus>\r\n";

} // namespace

class KeyDialogInEditor : public InEditor {};

TEST_F(KeyDialogInEditor, NewKeyIsUsedAtOnceAndKeptAtTheNextStart)
{
    start();
    ASSERT_FALSE(enabledChecked());
    editor->chooseMenu({L"Plugins", L"Glyphon", L"Glyphon key..."});
    const HWND dialog = editor->waitForWindow(L"Glyphon key");
    editor->tap(VK_F9);
    editor->screenshot(L"glyphon-key-dialog-f9");
    // Enter moves on to OK, the second Enter presses it.
    editor->tap(VK_RETURN);
    editor->tap(VK_RETURN);
    ASSERT_TRUE(editor->waitUntilGone(dialog));
    EXPECT_TRUE(enabledChecked()) << "choosing a key while the Glyphon key is off switches it on";

    editor->typeKeys(L"\x01ss", VK_F9);
    EXPECT_EQ(editor->waitForAnswer(L"text", L"\u00DF"), L"\u00DF");
    editor->tap(VK_INSERT);
    EXPECT_EQ(editor->ask(L"overtype"), L"1") << "Insert is the editor's own key again";
    editor->tap(VK_INSERT);
    exitEditor(true);
    EXPECT_EQ(installation.read(installation.configurationFile()), f9Configuration);

    start();
    EXPECT_TRUE(enabledChecked());
    editor->typeKeys(L"\x01" L"e' ", VK_F9);
    EXPECT_EQ(editor->waitForAnswer(L"text", L"\u00E9 "), L"\u00E9 ");
    exitEditor(true);
}

// Held in the dialog until the keyboard repeats it, a lock key is shown
// there and its lock is as it was: the repeats switch nothing back.
TEST_F(KeyDialogInEditor, ALockKeyHeldInTheDialogLeavesItsLockAsItWas)
{
    start();
    const std::wstring locksBefore = editor->ask(L"locks");
    for (const WORD lockKey : {WORD{VK_CAPITAL}, WORD{VK_NUMLOCK}, WORD{VK_SCROLL}}) {
        for (const int repeats : {1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << "key " << lockKey << ", " << repeats << " repeats");
            editor->chooseMenu({L"Plugins", L"Glyphon", L"Glyphon key..."});
            const HWND dialog = editor->waitForWindow(L"Glyphon key");
            editor->hold(lockKey, repeats);
            EXPECT_EQ(editor->ask(L"locks"), locksBefore);
            // Enter moves on to OK; Escape on a button cancels.
            editor->tap(VK_RETURN);
            editor->tap(VK_ESCAPE);
            ASSERT_TRUE(editor->waitUntilGone(dialog));
            EXPECT_EQ(editor->ask(L"locks"), locksBefore);
        }
    }
    EXPECT_FALSE(enabledChecked()) << "cancelled: nothing chosen";
    exitEditor(true);
}

TEST_F(KeyDialogInEditor, ShortcutOfTheEditorOnEnabledSwitchesTheGlyphonKeyOnAndOff)
{
    installation.write(L"shortcuts.xml", shortcutsWithEnabledOnCtrlAltG);
    start();
    const std::wstring enabledRow = answerLines(editor->ask(L"menu\tPlugins>Glyphon")).at(0);
    EXPECT_NE(enabledRow.find(L"\tEnabled\t\tCtrl+Alt+G\t"), std::wstring::npos) << utf8(enabledRow);

    editor->press(KeyChord{'G', true, true});
    EXPECT_TRUE(enabledChecked());
    editor->typeKeys(L"\x01ss");
    EXPECT_EQ(editor->waitForAnswer(L"text", L"\u00DF"), L"\u00DF");

    editor->press(KeyChord{'G', true, true});
    EXPECT_FALSE(enabledChecked());
    editor->typeKeys(L"\x01ss");
    EXPECT_EQ(editor->waitForAnswer(L"text", L"\u00DFss"), L"\u00DFss");
    EXPECT_EQ(editor->ask(L"overtype"), L"1") << "with Glyphon off, Insert is the editor's";
    exitEditor(true);
}
