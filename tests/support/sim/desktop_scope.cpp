#include "support/desktop_scope.h"

#include "platform/sim/simulated_desktop.h"
#include "platform/sim/simulated_geometry.h"
#include "platform/sim/simulated_hook_installation.h"

namespace {

void resetDesktop()
{
    resetSimulatedDesktop();
    resetSimulatedScreen();
    resetSimulatedHookInstallation();
}

} // namespace

DesktopScope::DesktopScope() { resetDesktop(); }

DesktopScope::~DesktopScope() { resetDesktop(); }

bool desktopIsReal() { return false; }

void takeWaitingMessages() { pumpMessages(); }
