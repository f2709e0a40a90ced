#pragma once
// The simulated platform's windows: a message sent to a handle registered here
// is answered by its procedure, and one sent to any other handle answers 0.
#include <cstdint>
#include <functional>

#include "host/host_types.h"

using SimulatedWindowProcedure = std::function<std::intptr_t(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam)>;

void registerSimulatedWindow(WindowHandle window, SimulatedWindowProcedure procedure);
void unregisterSimulatedWindow(WindowHandle window);
