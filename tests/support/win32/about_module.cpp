#include "support/about_module.h"

#include <windows.h>

#include "host/host_context.h"
#include "ui/about_text.h"

void useTestModule()
{
    host.moduleInstance = GetModuleHandleW(nullptr);
    aboutText.clear();
}

std::optional<unsigned> versionResourceReads() { return std::nullopt; }
