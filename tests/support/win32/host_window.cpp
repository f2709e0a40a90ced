#include "support/host_window.h"

#include <windows.h>

#include <stdexcept>

#include "host/host_context.h"

namespace {

const wchar_t className[] = L"GlyphonTestHostWindow";

// Host messages (from WM_USER on) go to the double; the rest to the system.
LRESULT CALLBACK hostWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* answering = reinterpret_cast<HostDouble*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (answering != nullptr && message >= WM_USER) {
        return answering->receive(message, wParam, lParam);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void registerClassOnce()
{
    static const bool registered = [] {
        WNDCLASSW windowClass = {};
        windowClass.lpfnWndProc = hostWindowProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = className;
        return RegisterClassW(&windowClass) != 0;
    }();
    if (!registered) {
        throw std::runtime_error("cannot register the test host's window class");
    }
}

} // namespace

HostWindow::HostWindow(HostDouble& answering)
{
    registerClassOnce();
    // A top-level window (never shown), so that it can own the plug-in's dialogs.
    HWND made = CreateWindowExW(0, className, L"Notepad++", WS_OVERLAPPEDWINDOW, 100, 100, 800, 600, nullptr, nullptr,
                                GetModuleHandleW(nullptr), &answering);
    if (made == nullptr) {
        throw std::runtime_error("cannot create the test host's window");
    }
    window = made;
    host.mainWindow = window;
}

HostWindow::~HostWindow()
{
    DestroyWindow(static_cast<HWND>(window));
    if (host.mainWindow == window) {
        host.mainWindow = nullptr;
    }
}
