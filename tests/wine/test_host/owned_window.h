#pragma once
// The window procedure of the test host's own windows. The object handed to
// CreateWindowExW as its creation parameter is kept in the window's user data
// from WM_NCCREATE on and learns its window there; every message after that
// goes to the object's receive(). The few messages before WM_NCCREATE get the
// default handling.
#include <windows.h>

template <class Owner>
LRESULT CALLBACK ownedWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        static_cast<Owner*>(create->lpCreateParams)->window = window;
    }
    auto* owner = reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (owner == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return owner->receive(message, wParam, lParam);
}
