// The engine's hook on a real thread: a window with an edit control and a
// message loop, the hook installed as the system's WH_GETMESSAGE hook, real
// keys typed with SendInput, and the text the control received.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input_marks.h"
#include "keyboard_typing.h"
#include "message_pump.h"
#include "platform/win32/message_hook_procedure.h"
#include "support/engine_state.h"

namespace {

WNDPROC editProcedure = nullptr;
std::vector<WPARAM> editKeyPresses; // the key presses that reached the control
bool editLostFocus = false;         // another program's window took the keys

LRESULT CALLBACK recordingEditProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_KEYDOWN) editKeyPresses.push_back(wParam);
    if (message == WM_KILLFOCUS) editLostFocus = true;
    return CallWindowProcW(editProcedure, window, message, wParam, lParam);
}

class RealTyping : public testing::Test {
protected:
    void SetUp() override
    {
        resetEngineState();
        editKeyPresses.clear();
        definitions = {{"e'", "\xC3\xA9"}, {"sm", "\xF0\x9F\x98\x80"}};
        implicitCombiningRules = {{u"'", {0x301, 0x30B, 1, 0x317}}, {u"\"", {0x308, 0, 1, 0x324}}};

        const HINSTANCE instance = GetModuleHandleW(nullptr);
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = instance;
        windowClass.lpszClassName = L"GlyphonTypingTest";
        RegisterClassW(&windowClass);
        mainWindow = CreateWindowExW(0, L"GlyphonTypingTest", L"Glyphon typing test", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                     0, 0, 400, 300, nullptr, nullptr, instance, nullptr);
        ASSERT_NE(mainWindow, nullptr);
        edit = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_WANTRETURN, 0, 0, 400, 300,
                               mainWindow, nullptr, instance, nullptr);
        ASSERT_NE(edit, nullptr);
        editProcedure = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(recordingEditProcedure)));
        ShowWindow(mainWindow, SW_SHOW);
        focusEdit();
        ASSERT_EQ(GetFocus(), edit);

        hook = SetWindowsHookExW(WH_GETMESSAGE, glyphonMessageHookProcedure, nullptr, GetCurrentThreadId());
        ASSERT_NE(hook, nullptr) << "error " << GetLastError();
    }

    void TearDown() override
    {
        if (hook != nullptr) UnhookWindowsHookEx(hook);
        if (mainWindow != nullptr) DestroyWindow(mainWindow);
        pumpUntilQuiet();
        // Leave Caps Lock off for whatever runs next on the desktop.
        if (GetKeyState(VK_CAPITAL) & 1) tap(VK_CAPITAL);
        resetEngineState();
    }

    void focusEdit()
    {
        // Activation may move the focus to the main window later: set it once that is done.
        for (int attempt = 0; attempt < 20 && (GetFocus() != edit || GetForegroundWindow() != mainWindow); ++attempt) {
            SetForegroundWindow(mainWindow);
            pumpUntilQuiet();
            SetFocus(edit);
            pumpUntilQuiet();
        }
    }

    // Types a scenario from a fresh start. Test programs beside this one may
    // show windows that take the keys for a moment: a scenario during which
    // the control lost the focus is typed again.
    template <typename Scenario>
    void typeScenario(Scenario scenario)
    {
        for (int attempt = 0; attempt < 5; ++attempt) {
            sendKey(VK_SHIFT, true);
            focusEdit();
            resetEngine();
            SetWindowTextW(edit, L"");
            editKeyPresses.clear();
            editLostFocus = false;
            scenario();
            if (!editLostFocus) return;
        }
        ADD_FAILURE() << "the control kept losing the focus to other windows";
    }

    std::wstring text() const
    {
        wchar_t buffer[256] = {};
        GetWindowTextW(edit, buffer, 256);
        return buffer;
    }

    HWND mainWindow = nullptr;
    HWND edit = nullptr;
    HHOOK hook = nullptr;
};

TEST_F(RealTyping, DefinitionCombinationFallbackReferenceAndAstral)
{
    typeScenario([] {
    tap(VK_INSERT);
    typeCharacters(L"e'");     // a definition
    tap(VK_INSERT);
    typeCharacters(L"o\"");    // an implicit combination, ended by Enter
    tap(VK_RETURN);
    tap(VK_INSERT);
    typeCharacters(L"qz");     // the fallback: no definition, no rule
    tap(VK_INSERT);
    typeCharacters(L"&#233;"); // a character reference
    tap(VK_INSERT);
    typeCharacters(L"sm");     // a character outside the BMP, as a surrogate pair
    });
    EXPECT_EQ(text(), L"\u00E9\u00F6qz\u00E9\U0001F600");
    EXPECT_FALSE(sequenceActive);
    for (const WPARAM key : editKeyPresses) {
        EXPECT_TRUE(key == VK_PACKET || key == VK_SHIFT || key == VK_RETURN) << "consumed key reached the control: " << key;
    }
}

TEST_F(RealTyping, GlyphonKeyTwiceLetsTheSecondPressThrough)
{
    bool activeAfterTwoPresses = true;
    std::vector<WPARAM> pressesAfterTwo;
    typeScenario([&] {
        tap(VK_INSERT);
        tap(VK_INSERT);
        pressesAfterTwo = editKeyPresses;
        activeAfterTwoPresses = sequenceActive;
        typeCharacters(L"x");
    });
    EXPECT_EQ(pressesAfterTwo, std::vector<WPARAM>{VK_INSERT});
    EXPECT_FALSE(activeAfterTwoPresses);
    EXPECT_EQ(text(), L"x");
}

TEST_F(RealTyping, GlyphonKeyWritesOutTheUnfinishedSequence)
{
    std::wstring written;
    bool activeAfterwards = false;
    typeScenario([&] {
        tap(VK_INSERT);
        typeCharacters(L"q");
        tap(VK_INSERT);
        written = text();
        activeAfterwards = sequenceActive;
        tap(VK_INSERT);
    });
    EXPECT_EQ(written, L"q");
    EXPECT_TRUE(activeAfterwards) << "a new, empty sequence";
    EXPECT_FALSE(sequenceActive) << "which the third press ended";
}

bool capsLockOn()
{
    return (GetKeyState(VK_CAPITAL) & 1) != 0;
}

bool numLockOn()
{
    return (GetKeyState(VK_NUMLOCK) & 1) != 0;
}

TEST_F(RealTyping, NamedKeysAndLockKeysInsideASequence)
{
    definitions = {{"[F5]", "F"}, {"[Num Lock]1", "N"}, {"[Caps Lock]1", "C"}, {"[Up]2", "\xC2\xB2"}};
    bool numLockBefore = false, numLockAfter = true, capsLockAfter = true;
    typeScenario([&] {
        numLockBefore = numLockOn();
        tap(VK_INSERT);
        tap(VK_F5);
        tap(VK_INSERT);
        tap(VK_NUMLOCK);
        typeCharacters(L"1");
        numLockAfter = numLockOn();
        tap(VK_INSERT);
        tap(VK_CAPITAL);
        typeCharacters(L"1");
        capsLockAfter = capsLockOn();
        tap(VK_INSERT);
        tap(VK_UP);
        typeCharacters(L"2");
    });
    EXPECT_EQ(text(), L"FNC\u00B2");
    EXPECT_EQ(numLockAfter, numLockBefore);
    EXPECT_FALSE(capsLockAfter);
}

TEST_F(RealTyping, CapsLockAsGlyphonKeyKeepsTheLockState)
{
    glyphonKey.set(VK_CAPITAL);
    for (const bool lockOn : {false, true}) {
        struct Seen {
            bool lockAtStart = false, activeAtStart = false, lockAfterStart = false;
            std::wstring textAfterDefinition, textAfterFallback;
            bool lockAfterFallback = false, lockAfterOwnPress = false, activeAtEnd = true;
            bool keyUpAtEnd = false;
        } seen;
        typeScenario([&] {
            if (capsLockOn() != lockOn) {
                keyDialogOpen = true; // switch the lock itself, past the engine
                tap(VK_CAPITAL);
                keyDialogOpen = false;
            }
            seen.lockAtStart = capsLockOn();
            tap(VK_CAPITAL);
            seen.activeAtStart = sequenceActive;
            seen.lockAfterStart = capsLockOn();
            typeCharacters(L"e'");
            seen.textAfterDefinition = text();
            tap(VK_CAPITAL);
            typeCharacters(L"q");
            tap(VK_CAPITAL);
            seen.lockAfterFallback = capsLockOn();
            seen.textAfterFallback = text();
            seen.keyUpAtEnd = GetKeyState(VK_CAPITAL) >= 0 && GetAsyncKeyState(VK_CAPITAL) >= 0;
            tap(VK_CAPITAL); // the empty sequence ends; this press is the lock's own
            seen.lockAfterOwnPress = capsLockOn();
            seen.activeAtEnd = sequenceActive;
        });
        ASSERT_EQ(seen.lockAtStart, lockOn);
        EXPECT_TRUE(seen.activeAtStart);
        EXPECT_EQ(seen.lockAfterStart, lockOn) << "after the press that starts";
        EXPECT_EQ(seen.textAfterDefinition, L"\u00E9");
        EXPECT_EQ(seen.lockAfterFallback, lockOn) << "after the press that ends";
        EXPECT_EQ(seen.textAfterFallback, L"\u00E9q");
        EXPECT_TRUE(seen.keyUpAtEnd) << "no restore left the key down";
        EXPECT_NE(seen.lockAfterOwnPress, lockOn);
        EXPECT_FALSE(seen.activeAtEnd);
    }
}

TEST_F(RealTyping, CapsLockAsGlyphonKeyHeldDownKeepsTheLockState)
{
    glyphonKey.set(VK_CAPITAL);
    for (const bool lockOn : {false, true}) {
        bool lockAtStart = !lockOn, lockAfterwards = !lockOn, activeAfterwards = false;
        typeScenario([&] {
            if (capsLockOn() != lockOn) {
                keyDialogOpen = true; // switch the lock itself, past the engine
                tap(VK_CAPITAL);
                keyDialogOpen = false;
            }
            lockAtStart = capsLockOn();
            // A press and three auto-repeats: the sequence starts, ends, starts, ends.
            for (int press = 0; press < 4; ++press) sendKey(VK_CAPITAL, false);
            sendKey(VK_CAPITAL, true);
            lockAfterwards = capsLockOn();
            activeAfterwards = sequenceActive;
        });
        ASSERT_EQ(lockAtStart, lockOn);
        EXPECT_EQ(lockAfterwards, lockOn);
        EXPECT_FALSE(activeAfterwards);
    }
}

// Keys queued by one SendInput before the loop takes any: the text of a
// sequence lands before the keys typed after it, each of them examined as
// the user's, and a lock key as the Glyphon key leaves the lock as it was.
TEST_F(RealTyping, KeysWaitingInTheQueueArriveInOrderAfterTheTextBeforeThem)
{
    struct Row {
        const char* name;
        WORD glyphonKey; // Insert of the separate block, or Caps Lock
        std::wstring typed; // '|' stands for the Glyphon key
        std::wstring expected;
    };
    const Row rows[] = {
        {"a definition, then a letter", VK_INSERT, L"|e'x", L"\u00E9x"},
        {"two sequences and text between", VK_INSERT, L"a|e'b|smc", L"a\u00E9b\U0001F600c"},
        {"a waiting Glyphon key starts the next sequence", VK_INSERT, L"|e'|e'|e'", L"\u00E9\u00E9\u00E9"},
        {"the fallback written out, the Glyphon key passed", VK_INSERT, L"|qz||x", L"qzx"},
        {"Caps Lock, a definition, then letters", VK_CAPITAL, L"|e'xy", L"\u00E9xy"},
        {"Caps Lock, sequences and text between", VK_CAPITAL, L"a|e'b|smc|e'd", L"a\u00E9b\U0001F600c\u00E9d"},
        {"Caps Lock writing out the fallback", VK_CAPITAL, L"|qz|e'", L"qz\u00E9"},
    };
    for (const Row& row : rows) {
        glyphonKey.set(row.glyphonKey == VK_INSERT ? 0x82D : row.glyphonKey);
        bool lockBefore = true, lockAfter = false;
        typeScenario([&] {
            if (capsLockOn()) {
                keyDialogOpen = true; // switch the lock off, past the engine
                tap(VK_CAPITAL);
                keyDialogOpen = false;
            }
            lockBefore = capsLockOn();
            QueuedKeys keys;
            for (const wchar_t character : row.typed) {
                if (character == L'|') {
                    keys.tap(row.glyphonKey);
                } else {
                    keys.characters(std::wstring(1, character));
                }
            }
            keys.send();
            pumpUntil([&] { return text().size() >= row.expected.size(); }, 1000);
            lockAfter = capsLockOn();
        });
        EXPECT_EQ(text(), row.expected) << row.name;
        EXPECT_EQ(lockAfter, lockBefore) << row.name;
        EXPECT_GE(GetAsyncKeyState(VK_CAPITAL), 0) << row.name << ": Caps Lock not left down";
        EXPECT_FALSE(sequenceActive) << row.name;
    }
}

// The hook tells the plug-in's own keys by the mark they carry, not by
// counting: a key with the mark passes unexamined, a key with another
// program's extra information is the user's.
TEST_F(RealTyping, AKeyWithThePluginsMarkPassesUnexamined)
{
    const struct {
        const char* name;
        ULONG_PTR extraInfo;
        bool starts;
    } rows[] = {
        {"the plug-in's restore", markOf(OwnInput::lockRestore), false},
        {"the plug-in's text", markOf(OwnInput::text), false},
        {"no mark", 0, true},
        {"another program's", 0xFF515700, true},
    };
    for (const auto& row : rows) {
        bool started = !row.starts;
        typeScenario([&] {
            tapMarked(VK_INSERT, row.extraInfo);
            started = sequenceActive;
            typeCharacters(L"e'");
        });
        EXPECT_EQ(started, row.starts) << row.name;
        EXPECT_EQ(text(), row.starts ? L"\u00E9" : L"e'") << row.name;
    }
}

} // namespace
