#include "platform/win32/dialog_activation.h"

#include "host/host_context.h"

#include <string>

namespace {

HANDLE manifestContext = INVALID_HANDLE_VALUE;
HMODULE contextModule = nullptr; // the module the context was made from (or tried)

} // namespace

void useManifestOfModule(HMODULE module)
{
    contextModule = module;
    if (manifestContext != INVALID_HANDLE_VALUE) {
        ReleaseActCtx(manifestContext);
        manifestContext = INVALID_HANDLE_VALUE;
    }
    std::wstring path(32768, L'\0'); // room for a long path
    const DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0 || length >= path.size()) {
        return;
    }
    ACTCTXW request = {};
    request.cbSize = sizeof request;
    request.dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID;
    request.lpSource = path.c_str();
    request.hModule = module;
    request.lpResourceName = MAKEINTRESOURCEW(2);
    manifestContext = CreateActCtxW(&request);
}

DialogActivation::DialogActivation()
{
    const auto module = static_cast<HMODULE>(host.moduleInstance);
    if (module != nullptr && module != contextModule) {
        useManifestOfModule(module);
    }
    if (manifestContext != INVALID_HANDLE_VALUE) {
        active = ActivateActCtx(manifestContext, &cookie) != FALSE;
    }
}

DialogActivation::~DialogActivation()
{
    if (active) {
        DeactivateActCtx(0, cookie);
    }
}
