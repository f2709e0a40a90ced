// The real Glyphon.dll in the test host, typed with real keys: switched on
// with its menu command on a first start, a view and the modeless dialog's
// edit box receive what its sequences type, and the next start restores it.
#include <windows.h>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/input_marks.h"
#include "glyphon_in_host.h"
#include "host/host_messages.h"

namespace {

using GlyphonTyping = GlyphonInHost;

// The sequences of a first start, with the default definitions file: a mark
// then a letter, a letter then a mark ended by Enter, a decimal and a
// hexadecimal character reference, and the Glyphon key twice, whose second
// press is the key's own; then a plain x.
void typeTheSequences()
{
    tap(VK_INSERT);
    typeCharacters(L"'e");
    tap(VK_INSERT);
    typeCharacters(L"e'");
    tap(VK_RETURN);
    tap(VK_INSERT);
    typeCharacters(L"&#233;");
    tap(VK_INSERT);
    typeCharacters(L"&#x1F600;");
    tap(VK_INSERT);
    tap(VK_INSERT);
    typeCharacters(L"x");
}

const std::wstring typedText = L"\u00E9\u00E9\u00E9\U0001F600x";

// The key presses that reached a window, without the typed characters
// (VK_PACKET), Shift and Enter, which the sequences let through.
std::vector<WPARAM> ownKeyPresses(const std::vector<KeyMessage>& keys)
{
    std::vector<WPARAM> presses;
    for (const KeyMessage& key : keys) {
        if (key.message != WM_KEYDOWN && key.message != WM_SYSKEYDOWN) continue;
        if (key.wParam == VK_PACKET || key.wParam == VK_SHIFT || key.wParam == VK_RETURN) continue;
        presses.push_back(key.wParam);
    }
    return presses;
}

bool insertArrivedAsInsert(const std::vector<KeyMessage>& keys)
{
    for (const KeyMessage& key : keys) {
        if (key.message == WM_KEYDOWN && key.wParam == VK_INSERT) {
            return (key.lParam & (1 << 24)) != 0; // the extended key of the separate block
        }
    }
    return false;
}

TEST_F(GlyphonTyping, FirstStartSwitchedOnTypesInAViewAndInTheFindDialogAndTheNextStartRestoresIt)
{
    start();
    EXPECT_FALSE(testHost.menuItemChecked(menuEnabledItem));
    testHost.runMenuCommand(menuEnabledItem);
    EXPECT_TRUE(testHost.menuItemChecked(menuEnabledItem));
    EXPECT_TRUE(testHost.answers.isChecked(testHost.commandId(menuEnabledItem)));

    ASSERT_TRUE(testHost.focusView(0));
    testHost.view(0).clearRecords();
    typeTheSequences();
    EXPECT_EQ(testHost.view(0).wideText(), typedText);
    EXPECT_EQ(ownKeyPresses(testHost.view(0).keyMessages), (std::vector<WPARAM>{VK_INSERT, 'X'}));
    EXPECT_TRUE(insertArrivedAsInsert(testHost.view(0).keyMessages));
    EXPECT_FALSE(testHost.view(0).lostFocus);

    ASSERT_TRUE(testHost.focusFindEdit());
    testHost.findKeyMessages.clear();
    typeTheSequences();
    EXPECT_EQ(testHost.findText(), typedText);
    EXPECT_EQ(ownKeyPresses(testHost.findKeyMessages), (std::vector<WPARAM>{VK_INSERT, 'X'}));
    EXPECT_TRUE(insertArrivedAsInsert(testHost.findKeyMessages));
    EXPECT_EQ(testHost.view(0).wideText(), typedText) << "nothing went to the view";

    testHost.shutDown();
    EXPECT_EQ(configurationFileText(), writtenConfiguration({{"GlyphonEnabled", true}}));

    // Shut down, the hook is gone: Insert reaches the view as itself.
    ASSERT_TRUE(testHost.focusView(0));
    testHost.view(0).clearRecords();
    tap(VK_INSERT);
    typeCharacters(L"'e");
    EXPECT_EQ(testHost.view(0).wideText(), typedText + L"'e");

    // The next start reads that file: on after NPPN_READY, with no command.
    testHost.answers.received.clear();
    ASSERT_TRUE(testHost.loadPlugin()) << refusalText();
    EXPECT_FALSE(testHost.menuItemChecked(menuEnabledItem)) << "not before NPPN_READY";
    testHost.ready();
    EXPECT_TRUE(testHost.menuItemChecked(menuEnabledItem));
    ASSERT_TRUE(testHost.focusView(0));
    testHost.view(0).setText("");
    tap(VK_INSERT);
    typeCharacters(L"'e");
    EXPECT_EQ(testHost.view(0).wideText(), L"\u00E9");
    testHost.shutDown();
    EXPECT_EQ(configurationFileText(), writtenConfiguration({{"GlyphonEnabled", true}}));
}

// The DLL tells its own injected keys by the mark in their extra
// information: an Insert carrying it reaches the view as a plain key, and
// one with no mark, or another program's, starts a sequence.
TEST_F(GlyphonTyping, AKeyCarryingThePluginsMarkPassesTheDllUnexamined)
{
    start();
    testHost.runMenuCommand(menuEnabledItem);
    ASSERT_TRUE(testHost.menuItemChecked(menuEnabledItem));
    const struct {
        const char* name;
        ULONG_PTR extraInfo;
        bool startsASequence;
    } rows[] = {
        {"no mark", 0, true},
        {"the plug-in's restore mark", markOf(OwnInput::lockRestore), false},
        {"another program's", 0xFF515700, true},
        {"the plug-in's echo mark", markOf(OwnInput::lockKeyEcho), false},
        {"no mark again", 0, true},
    };
    for (const auto& row : rows) {
        ASSERT_TRUE(testHost.focusView(0));
        testHost.view(0).setText("");
        testHost.view(0).clearRecords();
        tapMarked(VK_INSERT, row.extraInfo);
        typeCharacters(L"ss"); // a definition of the default file, complete when typed
        EXPECT_EQ(testHost.view(0).wideText(), row.startsASequence ? L"\u00DF" : L"ss") << row.name;
        EXPECT_EQ(ownKeyPresses(testHost.view(0).keyMessages),
                  row.startsASequence ? std::vector<WPARAM>{} : (std::vector<WPARAM>{VK_INSERT, 'S', 'S'}))
            << row.name;
    }
}

// Definitions with tabs and line breaks, typed right after keys the view's
// key map took (which makes it drop control characters typed as
// characters), with the editor's option on and off; and a text longer than
// the thread's posted queue takes, before a letter that waits behind it.
TEST_F(GlyphonTyping, TabsAndLineBreaksArriveAfterAKeyTheViewTookAndALongTextArrivesWholeFirst)
{
    const std::string longValue(20000, 'w');
    testHost.folder().write(u"mine\\lines.jsonc", "{ \"zt\": \"a\\tb\", \"zs\": \"Best regards,\\r\\nAda\\nL.\", \"zl\": \"" +
                                                     longValue + "\" }\n");
    const std::u16string path = testHost.folder().hostPath(u"mine\\lines.jsonc");
    writeConfigurationFile({{"GlyphonEnabled", true},
                            {"UserDefinitionsEnabled", true},
                            {"UserDefinitionsFile", std::string(path.begin(), path.end())}});
    start();
    ASSERT_TRUE(testHost.menuItemChecked(menuEnabledItem));
    const struct {
        const char* name;
        bool optionOn;
        WORD keyTaken;
        const wchar_t* keys;
        std::wstring text;
    } rows[] = {
        {"a tab after Enter", true, VK_RETURN, L"zt", L"x\r\na\tb"},
        {"line breaks after an arrow, the option off", false, VK_LEFT, L"zs", L"xBest regards,\r\nAda\r\nL."},
        {"a tab after Tab, the option off", false, VK_TAB, L"zt", L"x\ta\tb"},
    };
    for (const auto& row : rows) {
        ASSERT_TRUE(testHost.focusView(0));
        ViewWindow& view = testHost.view(0);
        view.setText("");
        view.model.preventControlCharacters = row.optionOn;
        typeCharacters(L"x");
        tap(row.keyTaken);
        tap(VK_INSERT);
        typeCharacters(row.keys);
        EXPECT_EQ(view.wideText(), row.text) << row.name;
    }
    ASSERT_TRUE(testHost.focusView(0));
    testHost.view(0).setText("");
    QueuedKeys().tap(VK_INSERT).characters(L"zly").send();
    const std::wstring typed = testHost.view(0).wideText();
    EXPECT_EQ(typed.size(), longValue.size() + 1);
    EXPECT_EQ(typed, std::wstring(longValue.size(), L'w') + L"y") << "whole, in order, before the key typed after it";
    testHost.shutDown();
}

} // namespace
