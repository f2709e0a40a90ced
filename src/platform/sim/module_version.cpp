// The library's version on the simulated platform: the build's own version
// number, as the version resource of the Windows build holds it.
#include "ui/module_version.h"

#include "glyphon_version.h"
#include "platform/sim/simulated_module.h"

namespace {

SimulatedModule thisBuild()
{
    SimulatedModule module;
    module.productVersion = ProductVersion{GLYPHON_VERSION_MAJOR, GLYPHON_VERSION_MINOR, GLYPHON_VERSION_PATCH,
                                           GLYPHON_VERSION_REVISION};
    return module;
}

} // namespace

SimulatedModule simulatedModule = thisBuild();

void resetSimulatedModule() { simulatedModule = thisBuild(); }

std::optional<ProductVersion> moduleProductVersion(ModuleHandle)
{
    ++simulatedModule.versionReads;
    return simulatedModule.productVersion;
}

std::uint32_t moduleLinkTime(ModuleHandle) { return simulatedModule.linkTime; }
