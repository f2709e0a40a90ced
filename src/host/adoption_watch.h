#pragma once
// The user definitions document being watched for adoption: the buffer, whether
// closing it should offer to adopt the file, and its path as captured just
// before the host closes it. Never saved; ends with the process.
#include <string>

#include "host/host_types.h"

extern BufferId pendingBufferId; // 0: nothing watched
extern bool offerOnClose;
extern std::u16string pendingBufferPath;
