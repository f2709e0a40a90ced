// "Show sequences as they are typed" in the real editor: switched on from
// the menu, the plug-in's own window beside the caret shows a running
// sequence, the document gets only the typed text, and switched off nothing
// shows.
#include "in_editor.h"

namespace {

const wchar_t showItem[] = L"Show sequences as they are typed";

// The thread's visible top-level windows of the sequence window's class.
bool tipShown(const RunningEditor& editor)
{
    return editor.ask(L"windows").find(L"GlyphonSequenceTip") != std::wstring::npos;
}

} // namespace

class SequenceDisplayInEditor : public InEditor {};

TEST_F(SequenceDisplayInEditor, ShowsTheRunningSequenceAndLeavesTheDocumentAlone)
{
    start();
    chooseEnabled(true);
    EXPECT_FALSE(glyphonMenu().at(8).checked);
    editor->chooseMenu({L"Plugins", L"Glyphon", showItem});
    EXPECT_TRUE(glyphonMenu().at(8).checked);

    editor->typeText(L"x ");
    editor->typeKeys(L"\x01" L"1f6");
    EXPECT_TRUE(tipShown(*editor));
    editor->screenshot(L"sequence-display");
    editor->tap(VK_RETURN);
    EXPECT_EQ(editor->waitForAnswer(L"text", L"x \u01F6"), L"x \u01F6");
    EXPECT_FALSE(tipShown(*editor));

    editor->chooseMenu({L"Plugins", L"Glyphon", showItem});
    EXPECT_FALSE(glyphonMenu().at(8).checked);
    editor->typeKeys(L"\x01" L"1f");
    EXPECT_FALSE(tipShown(*editor));
    editor->tap(VK_ESCAPE);
    EXPECT_EQ(documentText(), L"x \u01F6");
}

TEST_F(SequenceDisplayInEditor, GoesAtOnceWhenTheFocusLeavesTheView)
{
    start();
    chooseEnabled(true);
    editor->chooseMenu({L"Plugins", L"Glyphon", showItem});
    editor->typeKeys(L"\x01" L"1f");
    ASSERT_TRUE(tipShown(*editor));
    EXPECT_NE(editor->ask(L"focus-to\tmain"), L"view0");
    EXPECT_FALSE(tipShown(*editor)) << "removed with no key typed";
    EXPECT_EQ(editor->ask(L"focus-to\tview0"), L"view0");
    editor->typeKeys(L"6");
    EXPECT_TRUE(tipShown(*editor)) << "the sequence went on";
    editor->tap(VK_RETURN);
    EXPECT_EQ(editor->waitForAnswer(L"text", L"\u01F6"), L"\u01F6");
    EXPECT_FALSE(tipShown(*editor));
}
