// The release typed in the real editor: the first start, the document, the
// editor's own Find dialog and its second view.
#include "in_editor.h"

#include <cstdio>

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
    {"an emoji by its shortcode", L"\x01::+1:", L"\U0001F44D"},
    {"an emoji of four characters by its shortcode", L"\x01::rainbow_flag:", L"\U0001F3F3\uFE0F\u200D\U0001F308"},
    // A broken sequence after a letter of the document leaves the letter as it was.
    {"a mistyped shortcode types its keys", L"x\x01::taxy", L"x::taxy"},
    {"a mark typed once too often types the keys", L"x\x01'''", L"x'''"},
    {"a mark ended by Enter is typed alone, as asked", L"x\x01'\r", L"x\u0301"},
    // Escape abandons a sequence; Backspace takes back its last key.
    {"Escape abandons a sequence, and the next key is the editor's", L"x\x01o\"\x1By", L"xy"},
    {"Backspace takes back a mark, another takes its place", L"x\x01o\"\b'\r", L"x\u00F3"},
    {"Backspace takes back every key, then ends the sequence", L"x\x01o\"\b\b\by", L"xy"},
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
                                                   {L"Help/About...", false},
                                                   {L"---", false},
                                                   {L"Keys for this character...", false},
                                                   {L"Show sequences as they are typed", false}};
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

// Right after a dialog closes, the editor's thread is busy for a moment and
// keys typed at a person's pace wait in its queue: the text of a sequence
// must still land before the letter typed after it. The dialogs take turns;
// the key that closes each is the first of the keys typed at pace.
TEST_F(TypingInEditor, ASequenceTypedRightAfterAGlyphonDialogClosesKeepsItsPlace)
{
    start();
    chooseEnabled(true);
    struct Dialog {
        const wchar_t* menuItem;
        const wchar_t* title;
        std::wstring beforeClosing; // typed and handled while it is open
        std::wstring closing;
    };
    const Dialog dialogs[] = {
        // Enter moves the focus to OK, the next Enter presses it (the key shown, Insert, is stored again).
        {L"Glyphon key...", L"Glyphon key", L"\r", L"\r"},
        {L"Help/About...", L"About Glyphon", L"", L"\x1B"},
    };
    constexpr int runs = 20;
    int exact = 0;
    std::wstring wrong;
    for (int run = 0; run < runs; ++run) {
        const Dialog& dialog = dialogs[run % 2];
        clearDocument();
        editor->chooseMenu({L"Plugins", L"Glyphon", dialog.menuItem});
        const HWND shown = editor->waitForWindow(dialog.title);
        editor->typeKeys(dialog.beforeClosing);
        editor->typeAtPace(dialog.closing + L"\x01ssx", 70);
        const std::wstring typed = editor->waitForAnswer(L"text", L"\u00DFx");
        if (typed == L"\u00DFx") {
            ++exact;
        } else {
            wrong += L" [" + std::to_wstring(run) + L" " + dialog.title + L": \"" + typed + L"\"]";
        }
        EXPECT_TRUE(editor->waitUntilGone(shown)) << dialog.title;
    }
    std::printf("right after a Glyphon dialog closed, a sequence and a letter at 70 ms a key: %d of %d exact\n", exact,
                runs);
    EXPECT_EQ(exact, runs) << utf8(wrong);
    EXPECT_TRUE(enabledChecked());
}

// The editor's thread busy for 300 ms (the probe sleeps in it) while a
// sequence and a letter are typed at 70 ms a key: all of them wait in its
// queue, and the text of the sequence must still come before the letter.
TEST_F(TypingInEditor, ASequenceTypedWhileTheEditorIsBusyKeepsItsPlace)
{
    start();
    chooseEnabled(true);
    constexpr int runs = 20;
    int exact = 0;
    std::wstring wrong;
    for (int run = 0; run < runs; ++run) {
        clearDocument();
        ASSERT_EQ(editor->ask(L"busy\t300"), L"busy");
        editor->typeAtPace(L"\x01ssx", 70);
        const std::wstring typed = editor->waitForAnswer(L"text", L"\u00DFx");
        if (typed == L"\u00DFx") {
            ++exact;
        } else {
            wrong += L" [" + std::to_wstring(run) + L": \"" + typed + L"\"]";
        }
    }
    std::printf("the editor busy for 300 ms, a sequence and a letter at 70 ms a key: %d of %d exact\n", exact, runs);
    EXPECT_EQ(exact, runs) << utf8(wrong);
}

TEST_F(TypingInEditor, SequenceInTheFindDialogLandsInItsSearchBox)
{
    start();
    chooseEnabled(true);
    editor->press(KeyChord{'F', true});
    const HWND find = editor->waitForWindow(L"Find");
    editor->typeKeys(L"\x01" L"e' \x01ss");
    EXPECT_EQ(editor->waitForAnswer(L"focus-text", L"\u00E9 \u00DF"), L"\u00E9 \u00DF");
    // Escape abandons the sequence and leaves the dialog open; Backspace takes back a key.
    editor->typeKeys(L"\x01o\x1B\x01o\"\b'\r");
    EXPECT_EQ(editor->waitForAnswer(L"focus-text", L"\u00E9 \u00DF\u00F3"), L"\u00E9 \u00DF\u00F3");
    EXPECT_TRUE(IsWindowVisible(find));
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
