#pragma once
// The editor access layer: binds the direct calls to the host's current
// editing view and checks the status of every call. Errors end the caller
// with Scintilla::Failure, so callers check no status themselves; a direct
// call is valid only within the command that bound it.
#include "host/host_context.h"
#include "host/scintilla_failure.h"

// Binds host.sci to the view the host names as current, and clears that
// view's error status. Throws Scintilla::Failure with status 1 when there is
// no direct status function (or no view to call), or with the status the
// clearing call reported when it is an error.
void attachCurrentView();
