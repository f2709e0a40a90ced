#include "support/view_windows.h"

#include <windows.h>

#include <stdexcept>

#include "host/host_context.h"

namespace {

const wchar_t className[] = L"GlyphonTestViewWindow";

struct ViewTarget {
    EditingViews* views;
    int view;
};

ViewTarget targets[2]; // one test's views at a time

// Editor messages (from WM_USER on) go to the substitute views; the rest to the system.
LRESULT CALLBACK viewWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    const auto* target = reinterpret_cast<const ViewTarget*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (target != nullptr && message >= WM_USER) {
        return target->views->receive(target->view, message, wParam, lParam);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void registerClassOnce()
{
    static const bool registered = [] {
        WNDCLASSW windowClass = {};
        windowClass.lpfnWndProc = viewWindowProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = className;
        return RegisterClassW(&windowClass) != 0;
    }();
    if (!registered) {
        throw std::runtime_error("cannot register the test views' window class");
    }
}

} // namespace

ViewWindows::ViewWindows(EditingViews& answering)
{
    registerClassOnce();
    for (int view = 0; view < 2; ++view) {
        targets[view] = {&answering, view};
        HWND made = CreateWindowExW(0, className, L"Scintilla", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                    GetModuleHandleW(nullptr), &targets[view]);
        if (made == nullptr) {
            throw std::runtime_error("cannot create a test view's window");
        }
        windows[view] = made;
    }
    host.mainView = windows[0];
    host.secondView = windows[1];
    host.directStatusFunction = &EditingViews::directStatusFunction;
}

ViewWindows::~ViewWindows()
{
    for (WindowHandle window : windows) {
        DestroyWindow(static_cast<HWND>(window));
    }
    host.mainView = nullptr;
    host.secondView = nullptr;
    host.directStatusFunction = nullptr;
}
