#pragma once
// The host's handle and function types, as portable code sees them: window and
// module handles are opaque pointer-sized values, passed through unchanged.
#include <cstdint>

using WindowHandle = void*;
using ModuleHandle = void*;

// A document of the host, named by the host's pointer-sized buffer ID.
using BufferId = std::uintptr_t;

// The editor's direct-call function with status: direct pointer of a view,
// message, wParam, lParam, and the int that receives the call's status.
using DirectStatusFunction = std::intptr_t (*)(std::intptr_t pointer, std::uint32_t message, std::uintptr_t wParam,
                                               std::intptr_t lParam, int* status);
