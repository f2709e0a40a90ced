#include "support/about_module.h"

#include "platform/sim/simulated_module.h"
#include "ui/about_text.h"

void useTestModule()
{
    resetSimulatedModule();
    simulatedModule.linkTime = testModuleLinkTime;
    aboutText.clear();
}

std::optional<unsigned> versionResourceReads() { return simulatedModule.versionReads; }
