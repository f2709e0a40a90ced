// The library entry point of Glyphon.dll and the six functions the host looks
// up by name. Each forwards to its portable body, which lets no exception out.
#include <windows.h>

#include <cstddef>

#include "host/host_context.h"
#include "host/door/host_interface.h"
#include "host/menu_table.h"
#include "host/notification_record.h"

// The host reads these records as its own: same layout as its NppData and as
// the notification header at the start of its SCNotification.
static_assert(sizeof(NppData) == 3 * sizeof(HWND));
static_assert(sizeof(NotificationHeader) == sizeof(NMHDR));
static_assert(offsetof(NotificationHeader, hwndFrom) == offsetof(NMHDR, hwndFrom));
static_assert(offsetof(NotificationHeader, idFrom) == offsetof(NMHDR, idFrom));
static_assert(offsetof(NotificationHeader, code) == offsetof(NMHDR, code));
static_assert(sizeof(wchar_t) == sizeof(char16_t));

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        hostInterface::attachLibrary(instance);
    }
    return TRUE;
}

extern "C" __declspec(dllexport) void setInfo(NppData data) { hostInterface::setInfo(data); }

extern "C" __declspec(dllexport) const wchar_t* getName()
{
    return reinterpret_cast<const wchar_t*>(hostInterface::getName());
}

extern "C" __declspec(dllexport) FuncItem* getFuncsArray(int* count) { return hostInterface::getFuncsArray(count); }

extern "C" __declspec(dllexport) void beNotified(SCNotification* notification)
{
    hostInterface::beNotified(notification);
}

extern "C" __declspec(dllexport) LRESULT messageProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return hostInterface::messageProc(message, wParam, lParam);
}

extern "C" __declspec(dllexport) BOOL isUnicode() { return hostInterface::isUnicode(); }
