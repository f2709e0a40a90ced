#pragma once
// The library's dialogs, task dialogs and message boxes need the common
// controls version 6 that its manifest (resource 2) asks for. A host process
// does not use that manifest by itself, so each of them runs inside an
// activation context made from the library's own module.
#include <windows.h>

// Makes the activation context from the module's manifest resource. Until it
// is called (or if it fails), dialogs run in the process's default context.
void useManifestOfModule(HMODULE module);

// Activates the library's context for the lifetime of the object. The context
// is made on first use from the module instance in the host record, once the
// library entry point has stored it (the entry point itself must not do it:
// it runs under the loader lock).
class DialogActivation {
public:
    DialogActivation();
    ~DialogActivation();
    DialogActivation(const DialogActivation&) = delete;
    DialogActivation& operator=(const DialogActivation&) = delete;

private:
    ULONG_PTR cookie = 0;
    bool active = false;
};
