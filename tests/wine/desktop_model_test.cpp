// The simulated desktop checked against the system: the same key events are
// typed on a real window (SendInput, a WH_GETMESSAGE hook that records) and
// on the simulated desktop (with a hook that records the same way), and the
// two transcripts of what the hook saw must agree: messages, virtual keys,
// key flags, the characters made from the keys, the context menu of the Menu
// key, and the key state the hook reads. The simulated layout's scan codes,
// key names and characters are held against the system's as well.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input_marks.h"
#include "platform/sim/simulated_desktop.h"
#include "platform/sim/simulated_layouts.h"
#include "platform/win32/wide_text.h"

namespace {

// Runs the same key scenarios through two desktops and compares the vectors that their hooks
// filled. The hooks and window procedures are plain callbacks, so they hand results over in
// variables at namespace level, which have to be cleared before a run and read after it. The first
// half types one event at a time and pumps after it; the queued half puts a whole scenario in
// before pumping. The real keyboard state carries over from case to case, so the simulation is
// seeded with the Caps Lock state the system started with, and the tests switch the locks off
// again between cases.
struct Seen {
    UINT message;
    WPARAM wParam; // not compared for the context menu, which names a window
    DWORD lParam;
    bool shiftDown, capsLockOn;

    // The window handle in a context menu's wParam cannot match between the two sides, so it is
    // skipped, but lParam still counts there. For the Menu key the system passes -1 instead of a
    // position, which is FFFFFFFF in the DWORD.
    bool operator==(const Seen& other) const
    {
        return message == other.message && (message == WM_CONTEXTMENU || wParam == other.wParam) &&
               lParam == other.lParam && shiftDown == other.shiftDown && capsLockOn == other.capsLockOn;
    }
};

// GoogleTest prints the records of a failed comparison through this. A plain 'A' press with repeat
// count 1 and scan code 1E reads {0100 41 001E0001}.
std::ostream& operator<<(std::ostream& os, const Seen& seen)
{
    char text[96];
    snprintf(text, sizeof text, "{%04X %02llX %08lX%s%s}", seen.message, static_cast<unsigned long long>(seen.wParam),
             static_cast<unsigned long>(seen.lParam), seen.shiftDown ? " shift" : "", seen.capsLockOn ? " caps" : "");
    return os << text;
}

// The WM_KEYFIRST to WM_KEYLAST range takes in the system variants (Alt held) and the character
// messages that TranslateMessage makes, not just key down and key up. Both recording hooks use
// this filter, so a change here affects the two transcripts alike.
bool interesting(UINT message)
{
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) || message == WM_CONTEXTMENU;
}

// One event of a scenario: a key going down or up, or an injected character.
struct Event {
    unsigned virtualKey; // 0: the unit is injected as a character
    bool down;
    // One UTF-16 unit, read when virtualKey is 0. A character beyond the BMP therefore takes four
    // events: down and up for the high surrogate, then down and up for the low one.
    char16_t unit = 0;
};

using Scenario = std::vector<Event>;

Event press(unsigned key) { return {key, true}; }
Event release(unsigned key) { return {key, false}; }
Event character(char16_t unit, bool down) { return {0, down, unit}; }

// The real side.
std::vector<Seen> realTranscript;
HWND realWindow = nullptr;
// Set by windowProcedure on WM_KILLFOCUS and cleared by typeOnTheSystem just before typing. If it
// is set afterwards, some keys may have gone to another window and the transcript cannot be used.
bool realWindowLostFocus = false;

LRESULT CALLBACK recordingHook(int code, WPARAM wParam, LPARAM lParam)
{
    const MSG* message = reinterpret_cast<const MSG*>(lParam);
    // A peek that leaves the message in the queue calls the hook as well, so without the PM_REMOVE
    // test one message could be recorded twice.
    if (code == HC_ACTION && wParam == PM_REMOVE && interesting(message->message)) {
        // GetKeyState gives the thread's state as of the messages it has taken so far, not the
        // keyboard's state at this moment. The high bit means down and makes the SHORT negative;
        // the low bit is the toggle.
        realTranscript.push_back({message->message, message->wParam, static_cast<DWORD>(message->lParam),
                                  GetKeyState(VK_SHIFT) < 0, (GetKeyState(VK_CAPITAL) & 1) != 0});
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_KILLFOCUS:
        realWindowLostFocus = true;
        break;
    case WM_CONTEXTMENU:
        return 0; // no menu: nothing modal in a test
    // System keys stop here, because DefWindowProcW could answer them by entering menu mode, whose
    // own message loop would hold up the test. The hook has recorded them by then, so the
    // transcript loses nothing.
    case WM_SYSKEYDOWN:
    case WM_SYSCHAR:
    case WM_SYSCOMMAND:
        return 0; // no menu mode either
    case WM_SYSKEYUP:
        // The release of the Menu key still goes on to the default handling; releases of other
        // system keys, such as Alt alone, would activate a menu there.
        if (wParam != VK_APPS) return 0;
        break;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Takes and dispatches messages until 40 ms pass without one, with about 3 seconds as the limit
// for a queue that does not go quiet. The WH_GETMESSAGE hooks run inside PeekMessageW, and
// TranslateMessage posts the character messages that a later turn of the loop picks up, so without
// this pump nothing would be recorded.
void pumpUntilQuiet()
{
    DWORD lastMessage = GetTickCount();
    const DWORD start = lastMessage;
    // The unsigned subtraction stays right when the tick count wraps round to 0 between the two
    // readings.
    while (GetTickCount() - lastMessage < 40 && GetTickCount() - start < 3000) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
            lastMessage = GetTickCount();
        }
        Sleep(2);
    }
}

// A key of the standard layout as the system's input record, with its scan code and extended flag.
INPUT realKeyInput(unsigned virtualKey, bool down, ULONG_PTR extraInfo = 0)
{
    // The scan code sent to the system comes from the simulation's own key table, so equal lParam
    // values in a transcript do not prove that the table is right. ScanCodesAndKeyNames checks it
    // against the system separately.
    const SimulatedKey key = standardKey(virtualKey);
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = static_cast<WORD>(key.virtualKey);
    input.ki.wScan = static_cast<WORD>(key.scanCode);
    input.ki.dwFlags = (down ? 0 : KEYEVENTF_KEYUP) | (key.extended ? KEYEVENTF_EXTENDEDKEY : 0);
    input.ki.dwExtraInfo = extraInfo;
    return input;
}

// Sends one event and pumps until its messages are taken, so the next event finds an empty queue.
// typeQueuedOnTheSystem does the opposite on purpose.
void sendReal(const Event& event)
{
    INPUT input{};
    if (event.virtualKey == 0) {
        input.type = INPUT_KEYBOARD;
        // With KEYEVENTF_UNICODE the virtual key stays 0 and the scan code field carries the
        // UTF-16 unit. The system delivers it as a VK_PACKET key, from which TranslateMessage
        // makes the character.
        input.ki.wScan = event.unit;
        input.ki.dwFlags = KEYEVENTF_UNICODE | (event.down ? 0 : KEYEVENTF_KEYUP);
    } else {
        input = realKeyInput(event.virtualKey, event.down);
    }
    SendInput(1, &input, sizeof input);
    pumpUntilQuiet();
}

void focusRealWindow(HWND window)
{
    // Both checks are needed: the foreground window belongs to the whole desktop, the focus to
    // this thread. Activation may take effect only after messages are handled, hence the pump
    // between tries. After twenty tries the function returns without reporting whether it
    // succeeded.
    for (int attempt = 0; attempt < 20 && (GetForegroundWindow() != window || GetFocus() != window); ++attempt) {
        SetForegroundWindow(window);
        SetFocus(window);
        pumpUntilQuiet();
    }
}

std::vector<Seen> typeOnTheSystem(const Scenario& scenario)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        focusRealWindow(realWindow);
        // Cleared after focusing, not before: focusRealWindow pumps, and what the hook or the
        // window procedure notes during that time does not belong to the scenario. A lost focus
        // repeats the scenario from its first event, up to five times.
        realTranscript.clear();
        realWindowLostFocus = false;
        for (const Event& event : scenario) sendReal(event);
        if (!realWindowLostFocus) return realTranscript;
    }
    ADD_FAILURE() << "the window kept losing the focus to other windows";
    return {};
}

// The simulated side.
std::vector<Seen> simulatedTranscript;

// The simulated twin of recordingHook. It reads the same two bits from the thread's key table that
// GetKeyState reports: 0x80 for down and 1 for the toggle.
std::intptr_t recordingSimulatedHook(int code, std::uintptr_t removal, HookMessage& message)
{
    if (code == HC_ACTION && removal == PM_REMOVE && interesting(message.message)) {
        simulatedTranscript.push_back({message.message, message.wParam, static_cast<DWORD>(message.lParam),
                                       (simulatedKeyboard.keyState[VK_SHIFT] & 0x80) != 0,
                                       (simulatedKeyboard.keyState[VK_CAPITAL] & 1) != 0});
    }
    return callNextHook(code, removal, message);
}

std::vector<Seen> typeOnTheSimulation(const Scenario& scenario, bool capsLockOn)
{
    resetSimulatedDesktop();
    // The Caps Lock seed and the hook are set after the reset, so that the reset cannot undo them.
    simulatedKeyboard.keyState[VK_CAPITAL] = capsLockOn ? 1 : 0;
    simulatedDesktop.hook = recordingSimulatedHook;
    simulatedTranscript.clear();
    for (const Event& event : scenario) {
        if (event.virtualKey == 0) {
            queueUnicodeEvent(event.unit, event.down);
        } else {
            queueKeyEvent(standardKey(event.virtualKey), event.down);
        }
        // Pumping after each event matches sendReal. Queuing the whole scenario first would test a
        // different order of messages.
        pumpMessages();
    }
    return simulatedTranscript;
}

class DesktopModel : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = windowProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"GlyphonDesktopModelTest";
        RegisterClassW(&windowClass);
        realWindow = CreateWindowExW(0, L"GlyphonDesktopModelTest", L"model", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100,
                                     nullptr, nullptr, windowClass.hInstance, nullptr);
        // A hook on the current thread needs no module handle and sees just the messages this
        // thread takes. It stays installed for the whole suite, also while the queued test adds
        // its own hook.
        hook = SetWindowsHookExW(WH_GETMESSAGE, recordingHook, nullptr, GetCurrentThreadId());
    }
    static void TearDownTestSuite()
    {
        UnhookWindowsHookEx(hook);
        DestroyWindow(realWindow);
        realWindow = nullptr;
        pumpUntilQuiet();
    }
    // A fatal failure here keeps the test body from running, so no test sends input to the system
    // without its window and hook.
    void SetUp() override
    {
        ASSERT_NE(realWindow, nullptr);
        ASSERT_NE(hook, nullptr);
    }
    void TearDown() override
    {
        // Leave Caps Lock off and every key up for what comes next.
        if (GetKeyState(VK_CAPITAL) & 1) {
            sendReal(press(VK_CAPITAL));
            sendReal(release(VK_CAPITAL));
        }
        for (const unsigned key : {VK_SHIFT, VK_MENU, VK_CONTROL}) sendReal(release(key));
        resetSimulatedDesktop();
    }
    static HHOOK hook;
};

HHOOK DesktopModel::hook = nullptr;

struct ModelCase {
    const char* name;
    Scenario events;
};

TEST_F(DesktopModel, TheHookSeesWhatTheSystemShowsIt)
{
    const ModelCase cases[] = {
        {"a letter", {press('A'), release('A')}},
        {"Shift with a letter", {press(VK_SHIFT), press('A'), release('A'), release(VK_SHIFT)}},
        {"auto-repeat", {press('Q'), press('Q'), press('Q'), release('Q')}},
        {"Caps Lock switches when it goes down", {press(VK_CAPITAL), release(VK_CAPITAL), press('A'), release('A')}},
        {"Caps Lock held down: its auto-repeats switch nothing",
         {press(VK_CAPITAL), press(VK_CAPITAL), press(VK_CAPITAL), release(VK_CAPITAL)}},
        {"a lock restore: release and press while held",
         {press(VK_CAPITAL), release(VK_CAPITAL), press(VK_CAPITAL), release(VK_CAPITAL)}},
        {"Alt with a letter", {press(VK_MENU), press('B'), release('B'), release(VK_MENU)}},
        {"Ctrl with a letter", {press(VK_CONTROL), press('C'), release('C'), release(VK_CONTROL)}},
        {"extended keys", {press(VK_INSERT), release(VK_INSERT), press(VK_LEFT), release(VK_LEFT)}},
        {"Enter, Tab, Escape, Backspace",
         {press(VK_RETURN), release(VK_RETURN), press(VK_TAB), release(VK_TAB), press(VK_ESCAPE), release(VK_ESCAPE),
          press(VK_BACK), release(VK_BACK)}},
        {"Menu key opens the context menu", {press(VK_APPS), release(VK_APPS)}},
        {"injected characters", {character(0xE9, true), character(0xE9, false)}},
        {"injected surrogate pair",
         {character(0xD83D, true), character(0xD83D, false), character(0xDE00, true), character(0xDE00, false)}},
        {"F5 and Num Lock", {press(VK_F5), release(VK_F5), press(VK_NUMLOCK), release(VK_NUMLOCK)}},
    };
    for (const ModelCase& c : cases) {
        const std::vector<Seen> real = typeOnTheSystem(c.events);
        // The simulation starts from the lock state the system had.
        const bool capsLockAtStart = real.empty() ? false : real.front().capsLockOn;
        // The first record is made after the first event has taken effect, so a leading Caps Lock
        // press shows the toggle already switched. With Caps Lock off, the press is recorded as
        // on, and the negation gives back off as the start. With 'A' first, the recorded state is
        // the starting state itself.
        const bool firstIsCapsPress = !c.events.empty() && c.events.front().virtualKey == VK_CAPITAL;
        const std::vector<Seen> simulated = typeOnTheSimulation(c.events, firstIsCapsPress ? !capsLockAtStart : capsLockAtStart);
        EXPECT_EQ(simulated, real) << c.name;
        // The Num Lock case leaves its toggle switched, and a case with one real Caps Lock press
        // leaves that one on; both are undone before the next case. These extra keys pass through
        // the recording hook too, but typeOnTheSystem clears the transcript before it types again.
        if (GetKeyState(VK_NUMLOCK) & 1) {
            sendReal(press(VK_NUMLOCK));
            sendReal(release(VK_NUMLOCK));
        }
        if (GetKeyState(VK_CAPITAL) & 1) {
            sendReal(press(VK_CAPITAL));
            sendReal(release(VK_CAPITAL));
        }
    }
}

TEST_F(DesktopModel, ScanCodesAndKeyNames)
{
    for (unsigned virtualKey = 1; virtualKey < 0xFF; ++virtualKey) {
        const unsigned simulated = simulatedScanCode(virtualKey);
        if (simulated == 0) continue; // a key the simulated layouts do not have
        EXPECT_EQ(simulated, MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC)) << "virtual key " << virtualKey;
    }
    for (unsigned scanCode = 1; scanCode < 0x80; ++scanCode) {
        for (const bool extended : {false, true}) {
            const std::u16string simulated = simulatedKeyName(scanCode, extended);
            if (simulated.empty()) continue;
            wchar_t name[32] = {};
            // The argument has the layout of a key message's lParam: the scan code from bit 16,
            // the extended flag in bit 24. Extended scan code 4B gives 014B0000.
            const int length = GetKeyNameTextW(static_cast<LONG>((scanCode << 16) | (extended ? 1u << 24 : 0)), name, 32);
            // A length of 0 means the system has no name for the key. It becomes an empty string,
            // which fails against the simulation's name, since empty simulated names were skipped
            // above.
            EXPECT_EQ(wide(simulated), std::wstring(name, length > 0 ? length : 0))
                << "scan code " << scanCode << (extended ? " extended" : "");
        }
    }
}

TEST_F(DesktopModel, UsLayoutCharacters)
{
    // Shift with Caps Lock on gives capitals under Wine and small letters on
    // Windows; the simulation follows Windows, so that mixture is left out.
    // So are Ctrl with the digits, Ctrl+Alt with Escape and the keypad, where
    // Wine's null driver gives characters Windows does not.
    struct Modifiers {
        const char* name;
        bool shift, control, alt, capsLock;
    };
    const Modifiers modifiers[] = {{"none", false, false, false, false}, {"Shift", true, false, false, false},
                                   {"Ctrl", false, true, false, false}, {"Alt", false, false, true, false},
                                   {"Caps Lock", false, false, false, true}, {"Ctrl+Alt", false, true, true, false}};
    resetSimulatedDesktop();
    for (const Modifiers& m : modifiers) {
        // Both translators get this same table, so a difference can come only from the
        // translation. 0x80 marks a key as down and 1 marks a lock as switched on.
        BYTE state[256] = {};
        state[VK_SHIFT] = m.shift ? 0x80 : 0;
        state[VK_CONTROL] = m.control ? 0x80 : 0;
        state[VK_MENU] = m.alt ? 0x80 : 0;
        state[VK_CAPITAL] = m.capsLock ? 1 : 0;
        for (unsigned virtualKey = 1; virtualKey < 0xFF; ++virtualKey) {
            if (simulatedScanCode(virtualKey) == 0) continue;
            if (virtualKey >= 0x60 && virtualKey <= 0x6F) continue; // keypad
            if (m.control && virtualKey >= '0' && virtualKey <= '9') continue;
            if (m.control && m.alt && virtualKey == VK_ESCAPE) continue;
            char16_t simulated[16] = {};
            const int simulatedLength = translateKey(virtualKey, state, simulated, 16);
            wchar_t real[16] = {};
            const int realLength = ToUnicode(virtualKey, MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC), state, real, 16, 0);
            EXPECT_EQ(simulatedLength, realLength) << m.name << ", virtual key " << virtualKey;
            // The text is compared only for a positive, equal length: 0 means no character and a
            // negative result means a dead key, and neither can serve as a string length.
            if (simulatedLength > 0 && simulatedLength == realLength) {
                EXPECT_EQ(std::u16string(simulated, simulatedLength),
                          std::u16string(real, real + realLength)) << m.name << ", virtual key " << virtualKey;
            }
        }
    }
}

// ---- Keys that wait in the queue ---------------------------------------------------
//
// Every event of a scenario is injected by one SendInput before the thread
// takes any, each with its extra information. When the hook takes the first
// press of `trigger`, it acts as the engine's output does: it posts a
// character message to the focused window, or switches the thread's Caps
// Lock toggle with SetKeyboardState. What the hook saw (message, key, extra
// information, whether the key was down on the desktop) and what the window
// received (key messages and characters, in order) must agree.

struct QueuedEvent {
    unsigned virtualKey;
    bool down;
    // Goes in as dwExtraInfo with the injected key. The hook reads it back with
    // GetMessageExtraInfo on the real side and from currentExtraInfo on the simulated one.
    ULONG_PTR extraInfo = 0;
};

enum class HookAction { postZ, switchCapsLock };

struct QueuedSeen {
    UINT message;
    WPARAM wParam;
    ULONG_PTR extraInfo;
    bool triggerKeyDown; // the trigger key down on the desktop, as the hook takes the message

    bool operator==(const QueuedSeen&) const = default;
};

std::ostream& operator<<(std::ostream& os, const QueuedSeen& seen)
{
    char text[96];
    snprintf(text, sizeof text, "{%04X %02llX %llX%s}", seen.message, static_cast<unsigned long long>(seen.wParam),
             static_cast<unsigned long long>(seen.extraInfo), seen.triggerKeyDown ? " down" : "");
    return os << text;
}

struct Delivered {
    UINT message;
    WPARAM wParam;
    bool operator==(const Delivered&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Delivered& d)
{
    char text[32];
    snprintf(text, sizeof text, "{%04X %02llX}", d.message, static_cast<unsigned long long>(d.wParam));
    return os << text;
}

// Narrower than interesting(): no system keys, dead characters or context menu. A queued scenario
// that holds Alt would leave gaps in both lists.
bool deliveredKind(UINT message) { return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_CHAR; }

struct QueuedRun {
    std::vector<QueuedSeen> seen;
    std::vector<Delivered> delivered;
};

unsigned queuedTrigger = 0;
HookAction queuedAction = HookAction::postZ;
// Limits the hook to one action per run, so a second press of the trigger does nothing more. Both
// hooks share this flag, so each runner has to reset it before it pumps.
bool queuedActed = false;
QueuedRun realQueued;
std::vector<QueuedSeen> simulatedQueuedSeen;
// The queued hook and window stay in place between cases. This flag keeps the focusing and the
// Caps Lock clean-up out of the results.
bool realQueuedRecording = false;

LRESULT CALLBACK queuedRealHook(int code, WPARAM wParam, LPARAM lParam)
{
    const MSG* message = reinterpret_cast<const MSG*>(lParam);
    if (realQueuedRecording && code == HC_ACTION && wParam == PM_REMOVE && deliveredKind(message->message)) {
        // GetAsyncKeyState tells the desktop's state, which already includes input still waiting
        // in the queue. If Caps Lock's press and release were injected together, the key counts as
        // up while the hook is still taking the press. The record is made before the action below,
        // so it shows the state before the hook changed anything.
        realQueued.seen.push_back({message->message, message->wParam, static_cast<ULONG_PTR>(GetMessageExtraInfo()),
                                   GetAsyncKeyState(static_cast<int>(queuedTrigger)) < 0});
        if (!queuedActed && message->message == WM_KEYDOWN && message->wParam == queuedTrigger) {
            queuedActed = true;
            if (queuedAction == HookAction::postZ) {
                // TranslateMessage makes the trigger's own character only after the hook has
                // returned, so Z is already in the queue by then.
                PostMessageW(GetFocus(), WM_CHAR, 'Z', 1);
            } else {
                BYTE state[256];
                // SetKeyboardState replaces all 256 entries, so the current table is read first
                // and just the toggle bit is flipped. The change applies to this thread's table
                // and not to the state GetAsyncKeyState reads.
                GetKeyboardState(state);
                state[VK_CAPITAL] ^= 1;
                SetKeyboardState(state);
            }
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK queuedWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (realQueuedRecording && deliveredKind(message)) realQueued.delivered.push_back({message, wParam});
    return DefWindowProcW(window, message, wParam, lParam);
}

std::intptr_t queuedSimulatedHook(int code, std::uintptr_t removal, HookMessage& message)
{
    static_cast<void>(code);
    if (removal == PM_REMOVE && deliveredKind(message.message)) {
        // currentExtraInfo stands in for GetMessageExtraInfo and desktopState for
        // GetAsyncKeyState. The mask keeps the index at 255 or below.
        simulatedQueuedSeen.push_back({message.message, message.wParam, simulatedDesktop.currentExtraInfo,
                                       (simulatedKeyboard.desktopState[queuedTrigger & 0xFF] & 0x80) != 0});
        if (!queuedActed && message.message == WM_KEYDOWN && message.wParam == queuedTrigger) {
            queuedActed = true;
            if (queuedAction == HookAction::postZ) {
                postMessage(WM_CHAR, 'Z', 1);
            } else {
                // Just the thread's table is switched, as SetKeyboardState does; desktopState
                // keeps its value.
                simulatedKeyboard.keyState[VK_CAPITAL] ^= 1;
            }
        }
    }
    return callNextHook(code, removal, message);
}

QueuedRun typeQueuedOnTheSystem(HWND window, const std::vector<QueuedEvent>& events)
{
    focusRealWindow(window);
    realQueued = {};
    queuedActed = false;
    realQueuedRecording = true;
    std::vector<INPUT> inputs;
    for (const QueuedEvent& event : events) inputs.push_back(realKeyInput(event.virtualKey, event.down, event.extraInfo));
    // One call for the whole batch puts all the events into the input queue before this thread
    // takes the first. Separate calls with pumping between them would leave no key waiting when
    // the hook acts.
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    pumpUntilQuiet();
    realQueuedRecording = false;
    return realQueued;
}

QueuedRun typeQueuedOnTheSimulation(const std::vector<QueuedEvent>& events, bool capsLockOn)
{
    resetSimulatedDesktop();
    // The thread's and the desktop's tables both start from the system's toggle, because in these
    // scenarios the two can drift apart.
    simulatedKeyboard.keyState[VK_CAPITAL] = capsLockOn ? 1 : 0;
    simulatedKeyboard.desktopState[VK_CAPITAL] = capsLockOn ? 1 : 0;
    simulatedDesktop.hook = queuedSimulatedHook;
    simulatedQueuedSeen.clear();
    queuedActed = false;
    for (const QueuedEvent& event : events) queueKeyEvent(standardKey(event.virtualKey), event.down, event.extraInfo);
    pumpMessages();
    QueuedRun run;
    run.seen = simulatedQueuedSeen;
    // The simulated window's list is filtered with the same test the real window procedure uses,
    // so the two delivered lists are comparable.
    for (const DeliveredMessage& message : focusedWindow().received) {
        if (deliveredKind(message.message)) run.delivered.push_back({message.message, message.wParam});
    }
    return run;
}

TEST_F(DesktopModel, QueuedKeysPostedMessagesAndExtraInformation)
{
    constexpr ULONG_PTR mark = markOf(OwnInput::lockRestore);
    struct QueuedCase {
        const char* name;
        std::vector<QueuedEvent> events;
        unsigned trigger;
        HookAction action;
    };
    const QueuedCase cases[] = {
        // Posted while 'B' and 'C' wait: Z reaches the window before them.
        {"a character posted while keys wait",
         {{'A', true}, {'A', false}, {'B', true}, {'B', false}, {'C', true}, {'C', false}}, 'A', HookAction::postZ},
        // Each key's extra information, the mark on some and not on others.
        {"extra information of each key, and of a posted message after a marked key",
         {{'A', true, mark}, {'A', false, mark}, {'B', true}, {'B', false}, {'C', true, 7}, {'C', false, 7}}, 'A',
         HookAction::postZ},
        // Caps Lock's release already waits as its press is taken: up on the desktop.
        {"the desktop's key state runs ahead of the thread's",
         {{VK_CAPITAL, true}, {VK_CAPITAL, false}, {'A', true}, {'A', false}}, VK_CAPITAL, HookAction::switchCapsLock},
        // The thread's toggle switched back while 'A' waits: 'A' is taken under it.
        {"the thread's toggle switched while a letter waits",
         {{VK_CAPITAL, true}, {'A', true}, {'A', false}, {VK_CAPITAL, false}, {'B', true}, {'B', false}}, VK_CAPITAL,
         HookAction::switchCapsLock},
    };
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = queuedWindowProcedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = L"GlyphonQueuedModelTest";
    RegisterClassW(&windowClass);
    const HWND window = CreateWindowExW(0, L"GlyphonQueuedModelTest", L"queued", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100,
                                        nullptr, nullptr, instance, nullptr);
    ASSERT_NE(window, nullptr);
    // The newest hook of a thread is called first. queuedRealHook passes the message on, so the
    // suite's recordingHook still runs and adds to realTranscript, which this test does not read.
    const HHOOK queuedHook = SetWindowsHookExW(WH_GETMESSAGE, queuedRealHook, nullptr, GetCurrentThreadId());
    ASSERT_NE(queuedHook, nullptr);
    for (const QueuedCase& c : cases) {
        queuedTrigger = c.trigger;
        queuedAction = c.action;
        // Read before the real run, which may switch the toggle. The simulation then starts from
        // the same state although it runs second.
        const bool capsLockAtStart = (GetKeyState(VK_CAPITAL) & 1) != 0;
        const QueuedRun real = typeQueuedOnTheSystem(window, c.events);
        const QueuedRun simulated = typeQueuedOnTheSimulation(c.events, capsLockAtStart);
        EXPECT_EQ(simulated.seen, real.seen) << c.name;
        EXPECT_EQ(simulated.delivered, real.delivered) << c.name;
        if (GetKeyState(VK_CAPITAL) & 1) {
            sendReal(press(VK_CAPITAL));
            sendReal(release(VK_CAPITAL));
        }
    }
    UnhookWindowsHookEx(queuedHook);
    DestroyWindow(window);
    pumpUntilQuiet();
}

// A posted message goes to the window it was posted to, though the focus
// has moved on to another window of the thread before it is taken; a
// message-only window's messages keep their place among them.
std::vector<std::pair<int, WPARAM>> postedArrivals;
// A window's index here is the number stored in postedArrivals: 0 and 1 are child windows that
// take the focus in turn, 2 is the message-only window.
HWND postedWindows[3] = {};

LRESULT CALLBACK postedWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    for (int i = 0; i < 3; ++i) {
        if (window == postedWindows[i] && (message == WM_CHAR || message == WM_APP + 1)) {
            postedArrivals.push_back({i, message == WM_CHAR ? wParam : 0});
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

TEST_F(DesktopModel, APostedMessageKeepsItsWindowWhenTheFocusMoves)
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = postedWindowProcedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = L"GlyphonPostedModelTest";
    RegisterClassW(&windowClass);
    const HWND owner = CreateWindowExW(0, L"GlyphonPostedModelTest", L"posted", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100,
                                       nullptr, nullptr, instance, nullptr);
    postedWindows[0] = CreateWindowExW(0, L"GlyphonPostedModelTest", L"", WS_CHILD | WS_VISIBLE, 0, 0, 90, 90, owner,
                                       nullptr, instance, nullptr);
    postedWindows[1] = CreateWindowExW(0, L"GlyphonPostedModelTest", L"", WS_CHILD | WS_VISIBLE, 100, 0, 90, 90,
                                       owner, nullptr, instance, nullptr);
    postedWindows[2] = CreateWindowExW(0, L"GlyphonPostedModelTest", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                       instance, nullptr);
    ASSERT_NE(postedWindows[0], nullptr);
    ASSERT_NE(postedWindows[2], nullptr);
    // The owner is brought to the foreground first, since focusRealWindow waits until the window
    // it is given has the focus itself. After that the focus can be handed to the child.
    focusRealWindow(owner);
    SetFocus(postedWindows[0]);
    postedArrivals.clear();
    // Nothing is pumped from here until the focus has moved, so all three messages are still
    // waiting at that point. GetFocus is evaluated at each post and names window 0 both times.
    PostMessageW(GetFocus(), WM_CHAR, 'Y', 1);
    PostMessageW(postedWindows[2], WM_APP + 1, 0, 0);
    PostMessageW(GetFocus(), WM_CHAR, 'Z', 1);
    SetFocus(postedWindows[1]);
    pumpUntilQuiet();
    const std::vector<std::pair<int, WPARAM>> real = postedArrivals;

    // The system's own order is pinned down as well, so the simulation's checks below rest on what
    // was observed here: Y, the message-only window's message, then Z, both characters at window
    // 0.
    EXPECT_EQ(real, (std::vector<std::pair<int, WPARAM>>{{0, 'Y'}, {2, 0}, {0, 'Z'}}));

    // The simulation: the message-only window's message comes between the two characters.
    resetSimulatedDesktop();
    // Static, because a lambda without captures can still use it. It is set again on the next line
    // since a static initialiser runs once, and the text "(never)" tells a callback that did not
    // run from one that found an empty window.
    static std::u16string textWhenDelivered;
    textWhenDelivered = u"(never)";
    // Copies window 0's text at the moment the delivery message arrives. "Y" shows that it came
    // after the first character and before the second; an empty text or "YZ" would mean a wrong
    // order.
    simulatedDesktop.deliveryArrived = []() noexcept { textWhenDelivered = simulatedDesktop.windows[0].text; };
    postMessage(WM_CHAR, 'Y', 1);
    postMessage(deliveryWindowHandle(), deliveryMessage, 0, 0);
    postMessage(WM_CHAR, 'Z', 1);
    // Moved after posting and before pumping, like the SetFocus call on the real side. If
    // characters followed the focus at delivery, they would show up in window 1, which must stay
    // empty.
    simulatedDesktop.focusedWindow = 1;
    pumpMessages();
    EXPECT_EQ(textWhenDelivered, u"Y");
    EXPECT_EQ(simulatedDesktop.windows[0].text, u"YZ");
    EXPECT_EQ(simulatedDesktop.windows[1].text, u"");
    resetSimulatedDesktop();
    // The message-only window is not a child of the owner, so it is destroyed by itself; the two
    // child windows go with the owner.
    DestroyWindow(postedWindows[2]);
    DestroyWindow(owner);
    pumpUntilQuiet();
}

} // namespace
