#include "platform/win32/dialog_activation.h"

namespace {

HANDLE manifestContext = INVALID_HANDLE_VALUE;

} // namespace

void useManifestOfModule(HMODULE module)
{
    if (manifestContext != INVALID_HANDLE_VALUE) {
        ReleaseActCtx(manifestContext);
        manifestContext = INVALID_HANDLE_VALUE;
    }
    wchar_t path[MAX_PATH + 1] = {};
    const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) {
        return;
    }
    ACTCTXW request = {};
    request.cbSize = sizeof request;
    request.dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID;
    request.lpSource = path;
    request.hModule = module;
    request.lpResourceName = MAKEINTRESOURCEW(2);
    manifestContext = CreateActCtxW(&request);
}

DialogActivation::DialogActivation()
{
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
