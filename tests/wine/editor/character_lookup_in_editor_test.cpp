// "Keys for this character..." in the real editor: the character at the
// caret, a selection and an empty document, each answered in a task dialog
// of the editor's main window, the document left as it was.
#include "in_editor.h"

namespace {

const wchar_t lookupItem[] = L"Keys for this character...";

} // namespace

class CharacterLookupInEditor : public InEditor {
protected:
    // The command from the menu, the dialog's windows as the probe lists them,
    // and the dialog closed again with Enter, which presses Close.
    std::wstring lookUp(const wchar_t* screenshotName)
    {
        editor->chooseMenu({L"Plugins", L"Glyphon", lookupItem});
        const HWND dialog = editor->waitForWindow(L"Glyphon");
        EXPECT_EQ(GetWindow(dialog, GW_OWNER), editor->mainWindow());
        const std::wstring windows = editor->ask(L"windows");
        if (screenshotName != nullptr) editor->screenshot(screenshotName);
        editor->tap(VK_RETURN);
        EXPECT_TRUE(editor->waitUntilGone(dialog));
        return windows;
    }
};

TEST_F(CharacterLookupInEditor, AnswersForTheCaretTheSelectionAndAnEmptyDocument)
{
    start();
    const std::vector<GlyphonMenuItem> menu = glyphonMenu();
    ASSERT_EQ(menu.size(), 9u);
    EXPECT_EQ(menu[6].text, L"---");
    EXPECT_EQ(menu[7].text, lookupItem);

    chooseEnabled(true);
    editor->typeText(L"caf");
    editor->typeKeys(L"\x01" L"e' ");
    ASSERT_EQ(editor->waitForAnswer(L"text", L"caf\u00E9 "), L"caf\u00E9 ");

    // The caret before é (bytes in the UTF-8 document).
    editor->ask(L"sci\t2160\t3\t3"); // SCI_SETSEL: anchor, caret
    const std::wstring atCaret = lookUp(L"character-lookup");
    EXPECT_NE(atCaret.find(L"\u00E9    U+00E9"), std::wstring::npos) << utf8(atCaret);
    EXPECT_NE(atCaret.find(L"' e    (combined, mark first)"), std::wstring::npos) << utf8(atCaret);
    EXPECT_NE(atCaret.find(L"Open the help page"), std::wstring::npos) << utf8(atCaret);

    // A selection of three characters, one by one.
    editor->ask(L"sci\t2160\t0\t3");
    const std::wstring selected = lookUp(nullptr);
    EXPECT_NE(selected.find(L"caf    U+0063 U+0061 U+0066"), std::wstring::npos) << utf8(selected);
    EXPECT_NE(selected.find(L"type its characters one by one"), std::wstring::npos) << utf8(selected);
    EXPECT_EQ(documentText(), L"caf\u00E9 ");

    clearDocument();
    const std::wstring empty = lookUp(nullptr);
    EXPECT_NE(empty.find(L"There is no character at the caret."), std::wstring::npos) << utf8(empty);
    EXPECT_EQ(empty.find(L"Open the help page"), std::wstring::npos) << utf8(empty);
    EXPECT_EQ(documentText(), L"");
}
