#pragma once
// The host's notification record as beNotified receives it. Only its first
// member, the Windows notification header, is read: which window sent it, the
// sender's identifier (for the host's file notifications, the buffer ID) and
// the notification code. The rest of the host's record is never touched.
#include <cstdint>

#include "host/host_types.h"

struct NotificationHeader {
    WindowHandle hwndFrom = nullptr;
    std::uintptr_t idFrom = 0;
    std::uint32_t code = 0;
};

struct SCNotification {
    NotificationHeader nmhdr;
};
