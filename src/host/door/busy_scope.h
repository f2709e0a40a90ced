#pragma once
// Holds the host's busy flag for one menu command or notification: set when
// made, cleared on every way out, an exception's included.
#include "host/host_context.h"

class BusyScope {
public:
    BusyScope() { host.busy = true; }
    ~BusyScope() { host.busy = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};
