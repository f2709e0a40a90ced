#pragma once
// The process-wide record through which the plug-in reaches the host: the
// host's windows, the library's own instance, the editor binding and the flag
// that keeps notifications out while a command or notification runs.
// In the foundation: a record that calls no platform service, so the services
// may use it.
#include <cstdint>

#include "host/host_types.h"

// The host's record of its three windows, handed to the plug-in by setInfo.
struct NppData {
    WindowHandle nppHandle = nullptr;
    WindowHandle scintillaMainHandle = nullptr;
    WindowHandle scintillaSecondHandle = nullptr;
};

// The direct-call binding to the view that was current at the last attach.
struct EditorCall {
    DirectStatusFunction function = nullptr;
    std::intptr_t pointer = 0;
    std::int32_t lastStatus = 0; // status of the most recent direct call

    // One direct call to the bound view; returns the message's result. An
    // error status (1 to 999), or no binding, throws Scintilla::Failure;
    // warnings (1000 and above) and negative statuses return normally.
    // Defined with the editor access layer (host/editor_call.cpp).
    std::intptr_t call(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);
};

struct HostContext {
    WindowHandle mainWindow = nullptr; // receives every host message; owns the plug-in's dialogs
    WindowHandle mainView = nullptr;
    WindowHandle secondView = nullptr;
    ModuleHandle moduleInstance = nullptr;
    DirectStatusFunction directStatusFunction = nullptr; // may stay null: no direct calls then
    std::intptr_t directPointer = 0;
    EditorCall sci;
    bool busy = false;
};

extern HostContext host;
