// Messages on the simulated platform go straight to the procedure registered
// for the window, on the caller's thread, as SendMessageW does for a window of
// the same thread.
#include "host/send_message.h"
#include "platform/sim/simulated_windows.h"

#include <map>
#include <utility>

namespace {

std::map<WindowHandle, SimulatedWindowProcedure>& windows()
{
    static std::map<WindowHandle, SimulatedWindowProcedure> registered;
    return registered;
}

} // namespace

void registerSimulatedWindow(WindowHandle window, SimulatedWindowProcedure procedure)
{
    windows()[window] = std::move(procedure);
}

void unregisterSimulatedWindow(WindowHandle window) { windows().erase(window); }

std::intptr_t sendMessage(WindowHandle window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam)
{
    const auto found = windows().find(window);
    if (found == windows().end()) {
        return 0;
    }
    // A copy, so that a procedure may unregister its own window while it runs.
    const SimulatedWindowProcedure procedure = found->second;
    return procedure(message, wParam, lParam);
}
