#include "probe_client.h"

#include "probe/probe_protocol.h"

namespace {

const wchar_t replyClass[] = L"GlyphonProbeReply";
std::wstring lastAnswer;
bool answered = false;

LRESULT CALLBACK replyProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COPYDATA) {
        const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        if (data->dwData == probeAnswerTag) {
            lastAnswer.assign(static_cast<const wchar_t*>(data->lpData), data->cbData / sizeof(wchar_t));
            answered = true;
            return TRUE;
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND replyWindow()
{
    static HWND window = [] {
        WNDCLASSW windowClass = {};
        windowClass.lpfnWndProc = replyProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = replyClass;
        RegisterClassW(&windowClass);
        return CreateWindowExW(0, replyClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr),
                               nullptr);
    }();
    return window;
}

} // namespace

HWND findProbe(DWORD timeoutMs)
{
    const DWORD start = GetTickCount();
    for (;;) {
        if (HWND probe = FindWindowW(probeWindowClass, nullptr)) return probe;
        if (GetTickCount() - start >= timeoutMs) return nullptr;
        Sleep(50);
    }
}

std::optional<std::wstring> askProbe(const std::wstring& question, DWORD timeoutMs)
{
    HWND probe = FindWindowW(probeWindowClass, nullptr);
    if (probe == nullptr) return std::nullopt;
    answered = false;
    COPYDATASTRUCT data{probeQuestionTag, static_cast<DWORD>(question.size() * sizeof(wchar_t)),
                        const_cast<wchar_t*>(question.data())};
    DWORD_PTR result = 0;
    // The answer arrives as a message sent to the reply window while this call waits.
    if (!SendMessageTimeoutW(probe, WM_COPYDATA, reinterpret_cast<WPARAM>(replyWindow()),
                             reinterpret_cast<LPARAM>(&data), SMTO_NORMAL, timeoutMs, &result) ||
        !answered) {
        return std::nullopt;
    }
    return lastAnswer;
}
