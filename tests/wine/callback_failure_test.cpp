// An exception thrown inside each of the library's window callbacks while the
// system calls it. The x86 build unwinds exceptions with DWARF tables, which
// the system's own frames lack: an exception that left a dialog procedure, a
// subclass procedure or a COM method there would end the editor with the
// user's documents. Each case throws once from inside the callback, through
// this program's own forms of the services the callback calls (the host's
// messages, the keyboard) or a failing allocation, and checks that the
// program goes on and the failure comes back to the code that tells it.
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string>

#include "engine/delivery_queue.h"
#include "engine/keyboard.h"
#include "host/send_message.h"
#include "platform/win32/dark_command_link.h"
#include "support/component_system.h"
#include "support/scripted_user_scope.h"
#include "support/test_folder.h"
#include "ui/about_dialog.h"
#include "ui/glyphon_key_dialog.h"
#include "ui/key_dialog_window.h"
#include "ui/user_definitions_chooser.h"

namespace {

// Armed failures, each thrown once by the next call that reaches it.
bool failNextHostMessage = false;
int charactersSent = 0; // WM_CHAR messages that reached the host
bool failNextKeyState = false;
bool failNextAllocation = false;

[[noreturn]] void fail(bool& armed, const char* what)
{
    armed = false;
    throw std::runtime_error(what);
}

std::string whatOf(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& thrown) {
        return thrown.what();
    } catch (...) {
        return "not an exception";
    }
}

} // namespace

// The host: answers every message with 0, or fails once when armed.
std::intptr_t sendMessage(WindowHandle, std::uint32_t message, std::uintptr_t, std::intptr_t)
{
    if (failNextHostMessage) fail(failNextHostMessage, "the host's answer failed");
    if (message == WM_CHAR) ++charactersSent;
    return 0;
}

// The system's keyboard, with a key state that fails once when armed.
short getKeyState(int virtualKey)
{
    if (failNextKeyState) fail(failNextKeyState, "the key state failed");
    return GetKeyState(virtualKey);
}
bool getKeyboardState(std::uint8_t keyState[256]) { return GetKeyboardState(keyState) != FALSE; }
bool setKeyboardState(const std::uint8_t keyState[256]) { return SetKeyboardState(const_cast<BYTE*>(keyState)) != FALSE; }
short getAsyncKeyState(int virtualKey) { return GetAsyncKeyState(virtualKey); }
int toUnicode(unsigned virtualKey, unsigned scanCode, const std::uint8_t keyState[256], char16_t* buffer, int bufferSize,
              unsigned flags)
{
    return ToUnicode(virtualKey, scanCode, keyState, reinterpret_cast<LPWSTR>(buffer), bufferSize, flags);
}
int getKeyNameText(std::int32_t keyFlags, char16_t* buffer, int bufferSize)
{
    return GetKeyNameTextW(keyFlags, reinterpret_cast<LPWSTR>(buffer), bufferSize);
}
unsigned mapVirtualKey(unsigned code, unsigned mapType) { return MapVirtualKeyW(code, mapType); }

// The program's allocations, one of which fails when armed.
void* operator new(std::size_t size)
{
    if (failNextAllocation) {
        failNextAllocation = false;
        throw std::bad_alloc();
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

// A hidden top-level window, to own the dialogs.
HWND ownerWindow()
{
    static const HWND window = CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP, 100, 100, 600, 400, nullptr, nullptr,
                                               GetModuleHandleW(nullptr), nullptr);
    return window;
}

TEST(FailureInsideACallback, TheAboutDialogsProcedureEndsTheDialogAndHandsTheFailureBack)
{
    AboutDialogRequest request;
    request.owner = ownerWindow();
    request.module = GetModuleHandleW(nullptr);
    request.text = u"This is version 1.0 (x86).";
    // Asked to theme the dialog while it initialises (WM_INITDIALOG).
    failNextHostMessage = true;
    const AboutDialogOutcome outcome = runAboutDialog(request);
    EXPECT_FALSE(failNextHostMessage) << "the dialog never asked the host";
    ASSERT_TRUE(outcome.failure);
    EXPECT_EQ(whatOf(outcome.failure), "the host's answer failed");
}

TEST(FailureInsideACallback, TheKeyDialogsProcedureEndsTheDialogAsCancelAndHandsTheFailureBack)
{
    GlyphonKeyDialogRequest request;
    request.owner = ownerWindow();
    request.module = GetModuleHandleW(nullptr);
    request.initialCode = 0x82D;
    failNextHostMessage = true;
    const KeyDialogOutcome outcome = runGlyphonKeyDialog(request);
    EXPECT_FALSE(failNextHostMessage) << "the dialog never asked the host";
    EXPECT_EQ(outcome.result, keyDialogCancel);
    ASSERT_TRUE(outcome.failure);
    EXPECT_EQ(whatOf(outcome.failure), "the host's answer failed");
}

// Inside the key dialog's message loop: a key press for the hot-key control,
// whose subclass then asks the keyboard. Cancels the dialog if it is still
// open a while later.
int ticks = 0;

BOOL CALLBACK findDialog(HWND window, LPARAM found)
{
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (std::wstring(name) != L"#32770" || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

void CALLBACK pressAKeyInTheKeyDialog(HWND, UINT, UINT_PTR, DWORD)
{
    ++ticks;
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), findDialog, reinterpret_cast<LPARAM>(&dialog));
    if (dialog == nullptr) return;
    if (ticks == 2) {
        failNextKeyState = true;
        SendMessageW(GetDlgItem(dialog, hotkeyControlId), WM_KEYDOWN, 'G', 0x00220001);
    } else if (ticks > 20) {
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    }
}

TEST(FailureInsideACallback, TheHotkeyControlsSubclassEndsTheKeyDialogAndHandsTheFailureBack)
{
    GlyphonKeyDialogRequest request;
    request.owner = ownerWindow();
    request.module = GetModuleHandleW(nullptr);
    ticks = 0;
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, pressAKeyInTheKeyDialog);
    ASSERT_NE(timer, 0u);
    const KeyDialogOutcome outcome = runGlyphonKeyDialog(request);
    KillTimer(nullptr, timer);
    EXPECT_FALSE(failNextKeyState) << "the key never reached the control";
    failNextKeyState = false;
    EXPECT_EQ(outcome.result, keyDialogCancel);
    ASSERT_TRUE(outcome.failure) << "ended after " << ticks << " ticks";
    EXPECT_EQ(whatOf(outcome.failure), "the key state failed");
}

TEST(FailureInsideACallback, ACommandLinkThatCannotPaintItselfDarkGoesBackToTheSystemsDrawing)
{
    HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 400, 200, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(parent, nullptr);
    // A text too long for the string's own room: painting it allocates.
    HWND link = CreateWindowExW(0, L"BUTTON", L"&More about Glyphon, a text of some length", WS_CHILD | WS_VISIBLE, 0, 0,
                                300, 60, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(link, nullptr);
    paintCommandLinkDark(link, DarkModeColours{});
    HDC dc = GetDC(link);

    failNextAllocation = true;
    SendMessageW(link, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    EXPECT_FALSE(failNextAllocation) << "painting the link allocated nothing";
    failNextAllocation = false;
    // Painted by the system from now on, and destroyed as ever.
    SendMessageW(link, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    ReleaseDC(link, dc);
    EXPECT_TRUE(DestroyWindow(parent));
}

TEST(FailureInsideACallback, TheFileChoosersCheckOfAConfirmedFileKeepsTheChooserOpen)
{
    // The check must not throw; should it all the same, the system's dialog,
    // which called the chooser's OnFileOk, never sees it.
    const ComponentSystemScope components;
    const ScriptedUserScope user;
    const TestFolder folder;
    folder.write(u"mine.jsonc", "{}");
    scriptedUser.fileChoosers.answer({{selectStep(folder.hostPath(u"mine.jsonc")), cancelStep()}});
    UserDefinitionsChooserRequest request;
    request.owner = ownerWindow();
    request.presetPath = folder.hostPath(u"mine.jsonc");
    int checks = 0;
    request.check = [&checks](std::optional<unsigned>, const std::function<std::u16string()>&,
                              const std::function<WindowHandle()>&) -> ConfirmationVerdict {
        ++checks;
        throw std::runtime_error("the check failed");
    };
    const UserDefinitionsChooserEnding ending = runUserDefinitionsChooser(request);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(ending.showResult, cancelledResult);
    EXPECT_TRUE(scriptedUser.surprises.empty()) << scriptedUser.surprises.front();
}

// Takes every message waiting in the thread's queue, as the editor's loop does.
void takeWaitingMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

TEST(FailureInsideACallback, TheDeliveryWindowLosesTheTextThatFailedAndDeliversTheNext)
{
    // The engine never reports: the text that could not be typed is lost, the
    // window and the texts after it are not.
    ASSERT_TRUE(openTextDelivery());
    const auto target = static_cast<WindowHandle>(ownerWindow());
    charactersSent = 0;
    failNextHostMessage = true;
    queueText(target, u"\u00E9");
    takeWaitingMessages();
    EXPECT_FALSE(failNextHostMessage) << "the text never reached the host";
    failNextHostMessage = false;
    queueText(target, u"ab");
    takeWaitingMessages();
    EXPECT_EQ(charactersSent, 2);
    closeTextDelivery();
}

} // namespace
