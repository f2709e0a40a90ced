#pragma once
// The simulated platform's view of the library's own module: the version of
// this build, and a link time stamp a test sets. It counts how often the
// version was read.
#include <cstdint>
#include <optional>

#include "ui/about_text.h"

struct SimulatedModule {
    std::optional<ProductVersion> productVersion; // none: no readable version resource
    std::uint32_t linkTime = 0;
    unsigned versionReads = 0;
};

extern SimulatedModule simulatedModule;

// This build's version, link time 0, no reads.
void resetSimulatedModule();
