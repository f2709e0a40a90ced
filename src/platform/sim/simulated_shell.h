#pragma once
// The simulated shell: records every file it was asked to open.
#include <string>
#include <vector>

struct SimulatedShell {
    std::vector<std::u16string> opened; // in order
};

extern SimulatedShell simulatedShell;
