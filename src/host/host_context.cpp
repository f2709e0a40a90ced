#include "host/host_context.h"

HostContext host;
