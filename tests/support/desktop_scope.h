#pragma once
// A fixture member for tests that type keys or show dialogs: natively a fresh
// simulated desktop, screen and hook installation when made and when ended;
// under Wine the real desktop, with Caps Lock left off when it ends.
//
// It also gives the test program's module as the library's instance in the
// host record, so that under Wine the library's dialog templates come from
// the test program (which links the library's resources).
#include "host/host_types.h"

class DesktopScope {
public:
    DesktopScope();
    ~DesktopScope();
    DesktopScope(const DesktopScope&) = delete;
    DesktopScope& operator=(const DesktopScope&) = delete;
};

// True under Wine: the dialogs and controls are the system's own.
bool desktopIsReal();

// The thread takes every message that waits in its queue (input injected
// after a dialog closed, say) through the message loop.
void takeWaitingMessages();
