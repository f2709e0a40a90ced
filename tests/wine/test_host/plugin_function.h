#pragma once
// A function a loaded DLL exports, as the type it has.
#include <windows.h>

template <typename Function>
Function pluginFunction(HMODULE module, const char* name)
{
    // Through a pointer-sized integer: FARPROC's own type says nothing of the function's.
    return reinterpret_cast<Function>(reinterpret_cast<INT_PTR>(GetProcAddress(module, name)));
}
