// The release typed in the real editor: the first start, the document, the
// editor's own Find dialog and its second view.
#include "in_editor.h"

namespace {

// Keys as the tables write them: "\x01" is the Glyphon key (Insert). A
// sequence the combiner could still extend ends with a key it refuses (a
// space), which is typed after the result, as a person types on.
struct TypedSequence {
    const char* what;
    std::wstring keys;
    std::wstring typed;
};

const TypedSequence sequences[] = {
    {"a definition", L"\x01ss", L"\u00DF"},
    {"a letter, then its mark", L"\x01" L"e' ", L"\u00E9 "},
    {"a mark, then its letter", L"\x01'e ", L"\u00E9 "},
    {"two marks on a letter", L"\x01" L"a^' ", L"\u1EA5 "},
    {"a decimal reference", L"\x01&#233;", L"\u00E9"},
    {"a hexadecimal reference to an astral character", L"\x01&#x1F600;", L"\U0001F600"},
    {"bare hexadecimal ended by Enter", L"\x01" L"e9\r", L"\u00E9"},
    {"bare hexadecimal of an astral character, complete after its fifth digit", L"\x01" L"1f600", L"\U0001F600"},
};

} // namespace

class TypingInEditor : public InEditor {};

TEST_F(TypingInEditor, FirstStartShowsTheMenuAndTypesEverySequence)
{
    start();
    const std::vector<GlyphonMenuItem> expected = {{L"Enabled", false},
                                                   {L"Glyphon key...", false},
                                                   {L"---", false},
                                                   {L"User definitions file...", false},
                                                   {L"New user definitions file", false},
                                                   {L"Help/About...", false}};
    EXPECT_EQ(glyphonMenu(), expected);
    editor->screenshot(L"first-start");

    chooseEnabled(true);
    for (const TypedSequence& sequence : sequences) {
        SCOPED_TRACE(sequence.what);
        clearDocument();
        editor->typeKeys(sequence.keys);
        EXPECT_EQ(editor->waitForAnswer(L"text", sequence.typed), sequence.typed);
    }

    // The Glyphon key twice reaches the editor as its own key: overtype on, then off.
    clearDocument();
    ASSERT_EQ(editor->ask(L"overtype"), L"0");
    editor->typeKeys(L"\x01\x01");
    EXPECT_EQ(editor->ask(L"overtype"), L"1");
    editor->typeKeys(L"\x01\x01");
    EXPECT_EQ(editor->ask(L"overtype"), L"0");
    EXPECT_EQ(documentText(), L"");

    chooseEnabled(false);
    editor->typeKeys(L"\x01" L"e'");
    EXPECT_EQ(editor->ask(L"overtype"), L"1") << "with Glyphon off, Insert is the editor's";
    EXPECT_EQ(documentText(), L"e'");
}

TEST_F(TypingInEditor, SequenceInTheFindDialogLandsInItsSearchBox)
{
    start();
    chooseEnabled(true);
    editor->press(KeyChord{'F', true});
    const HWND find = editor->waitForWindow(L"Find");
    editor->typeKeys(L"\x01" L"e' \x01ss");
    EXPECT_EQ(editor->waitForAnswer(L"focus-text", L"\u00E9 \u00DF"), L"\u00E9 \u00DF");
    editor->screenshot(L"find-dialog");
    editor->tap(VK_ESCAPE);
    EXPECT_TRUE(editor->waitUntilGone(find));
    EXPECT_EQ(documentText(), L"");
}

TEST_F(TypingInEditor, SequenceInTheSecondViewLandsThere)
{
    start();
    chooseEnabled(true);
    editor->typeText(L"first");
    // A second document, moved to the other view (the editor keeps the main view's last one).
    editor->press(KeyChord{'N', true});
    editor->typeText(L"second");
    editor->chooseMenu({L"View", L"Move/Clone Current Document", L"Move to Other View"});
    EXPECT_EQ(editor->waitForAnswer(L"view", L"1"), L"1");
    editor->typeKeys(L"\x01" L"e' ");
    EXPECT_EQ(editor->waitForAnswer(L"text\t1", L"second\u00E9 "), L"second\u00E9 ");
    EXPECT_EQ(editor->ask(L"text\t0"), L"first");
    editor->screenshot(L"second-view");
}
