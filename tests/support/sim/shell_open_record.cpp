#include "support/shell_open_record.h"

#include "platform/sim/simulated_shell.h"

ShellOpenRecord::ShellOpenRecord() { simulatedShell.opened.clear(); }

ShellOpenRecord::~ShellOpenRecord() { simulatedShell.opened.clear(); }

std::vector<std::u16string> ShellOpenRecord::opened(std::size_t) const { return simulatedShell.opened; }
