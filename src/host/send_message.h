#pragma once
// Platform service: send a window message with its two parameters to a window
// and wait for the answer (SendMessageW on Windows). A pointer passed in
// lParam is its address. A window that does not exist answers 0.
#include <cstdint>

#include "host/host_types.h"

std::intptr_t sendMessage(WindowHandle window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);
