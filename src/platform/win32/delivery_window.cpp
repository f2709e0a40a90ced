// The plug-in's delivery window: a message-only window of a class of the
// library's own, registered while it exists, so that the library can be
// unloaded and loaded again.
#include "engine/delivery_window.h"

#include <windows.h>

namespace {

const wchar_t deliveryClass[] = L"GlyphonDelivery";
// A message of the class's own.
constexpr UINT deliveryMessage = WM_APP + 1;

HWND deliveryWindow = nullptr;
DeliveryArrived arrived = nullptr;

HINSTANCE libraryInstance()
{
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&deliveryClass), &module);
    return module;
}

// No exception may cross the system's frames: the 32-bit runtime would end the process.
LRESULT CALLBACK deliveryProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    if (message == deliveryMessage) {
        if (arrived != nullptr) arrived();
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

bool createDeliveryWindow(DeliveryArrived onArrival)
{
    if (deliveryWindow != nullptr) return true;
    const HINSTANCE instance = libraryInstance();
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = deliveryProcedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = deliveryClass;
    if (RegisterClassW(&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return false;
    arrived = onArrival;
    deliveryWindow = CreateWindowExW(0, deliveryClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr);
    if (deliveryWindow == nullptr) {
        UnregisterClassW(deliveryClass, instance);
        return false;
    }
    return true;
}

void destroyDeliveryWindow()
{
    if (deliveryWindow == nullptr) return;
    DestroyWindow(deliveryWindow);
    deliveryWindow = nullptr;
    UnregisterClassW(deliveryClass, libraryInstance());
}

bool postToDeliveryWindow()
{
    return deliveryWindow != nullptr && PostMessageW(deliveryWindow, deliveryMessage, 0, 0) != 0;
}

WindowHandle keyboardFocus()
{
    return GetFocus();
}
