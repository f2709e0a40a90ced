#include "ui/shell_open.h"

#include "platform/sim/simulated_shell.h"

SimulatedShell simulatedShell;

void shellOpen(const std::u16string& path) { simulatedShell.opened.push_back(path); }
