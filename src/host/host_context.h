#pragma once
// The process-wide record through which the plug-in reaches the host: the
// host's windows, the library's own instance, the editor binding and the flag
// that keeps notifications out while a command or notification runs.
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
    std::int32_t lastStatus = 0;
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
