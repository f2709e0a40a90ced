// The hook procedure as the system calls it, with an engine that fails: the
// failure never reaches the system's frames, the message goes on to the next
// hook and the window as it came, and the sequence starts afresh.
#include <windows.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/key_intake.h"
#include "platform/win32/message_hook_procedure.h"
#include "support/engine_state.h"

namespace {

std::vector<UINT> nextHookSaw;    // what the hook installed before ours was given
std::vector<UINT> windowReceived; // key presses the window received
bool passOnBeforeFailing = false;

LRESULT CALLBACK recordingHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION && wParam == PM_REMOVE) {
        const auto* message = reinterpret_cast<const MSG*>(lParam);
        if (message->message == WM_KEYDOWN || message->message == WM_NULL) nextHookSaw.push_back(message->message);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

std::intptr_t failingEngine(int code, std::uintptr_t removalFlag, HookMessage& message)
{
    if (code != HC_ACTION || removalFlag != PM_REMOVE || message.message != WM_KEYDOWN) {
        return callNextHook(code, removalFlag, message);
    }
    message.message = WM_NULL; // half done: the message was about to be consumed
    if (passOnBeforeFailing) callNextHook(code, removalFlag, message);
    throw std::runtime_error("engine failure");
}

LRESULT CALLBACK failingHook(int code, WPARAM wParam, LPARAM lParam)
{
    return runEngineMessageHook(failingEngine, code, wParam, lParam);
}

LRESULT CALLBACK recordingWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_KEYDOWN || message == WM_NULL) windowReceived.push_back(message);
    return DefWindowProcW(window, message, wParam, lParam);
}

class FailingHook : public testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        resetEngineState();
        nextHookSaw.clear();
        windowReceived.clear();
        passOnBeforeFailing = GetParam();
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = recordingWindow;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"GlyphonFailingHookTest";
        RegisterClassW(&windowClass);
        window = CreateWindowExW(0, windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 windowClass.hInstance, nullptr);
        ASSERT_NE(window, nullptr);
        // The hook installed last is called first: ours, then the recorder.
        earlier = SetWindowsHookExW(WH_GETMESSAGE, recordingHook, nullptr, GetCurrentThreadId());
        ours = SetWindowsHookExW(WH_GETMESSAGE, failingHook, nullptr, GetCurrentThreadId());
        ASSERT_NE(earlier, nullptr);
        ASSERT_NE(ours, nullptr);
    }
    void TearDown() override
    {
        if (ours != nullptr) UnhookWindowsHookEx(ours);
        if (earlier != nullptr) UnhookWindowsHookEx(earlier);
        if (window != nullptr) DestroyWindow(window);
        resetEngineState();
    }

    HWND window = nullptr;
    HHOOK earlier = nullptr;
    HHOOK ours = nullptr;
};

TEST_P(FailingHook, PassesTheMessageOnUnchangedAndResetsTheSequence)
{
    sequenceActive = true;
    typedSequence.push_back('e');
    leftoverText.push_back(u'e');
    ASSERT_TRUE(PostMessageW(window, WM_KEYDOWN, 0x41, 0x001E0001));
    MSG message;
    ASSERT_TRUE(GetMessageW(&message, nullptr, 0, 0));
    EXPECT_EQ(message.message, static_cast<UINT>(WM_KEYDOWN));
    DispatchMessageW(&message);

    // The next hook is called once, with the message as it came in.
    EXPECT_EQ(nextHookSaw, (std::vector<UINT>{static_cast<UINT>(passOnBeforeFailing ? WM_NULL : WM_KEYDOWN)}));
    EXPECT_EQ(windowReceived, (std::vector<UINT>{static_cast<UINT>(WM_KEYDOWN)}));
    EXPECT_FALSE(sequenceActive);
    EXPECT_TRUE(typedSequence.empty());
    EXPECT_TRUE(leftoverText.empty());
}

INSTANTIATE_TEST_SUITE_P(PassedOnOrNot, FailingHook, testing::Bool(),
                         [](const auto& info) { return info.param ? "after_passing_on" : "before_passing_on"; });

} // namespace
