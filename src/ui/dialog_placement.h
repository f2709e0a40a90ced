#pragma once
// Where the plug-in's own dialog boxes go: in the middle of the owner's client
// area, then pulled wholly inside the work area of the owner's monitor (and
// shrunk to it when larger). placeDialog, plain arithmetic on three
// rectangles, is pure and in the foundation: it calls no platform service, so
// the services may use it. centerDialog, the service dialog_placement, wraps
// it in the window system's calls.
#include <cstdint>

#include "host/host_types.h"

// Screen pixels; right and bottom are exclusive.
struct ScreenRect {
    std::int32_t left, top, right, bottom;

    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// The dialog's new outer rectangle: window centred on reference, then fitted
// into work. Signed 32-bit arithmetic; halves truncate toward zero.
ScreenRect placeDialog(const ScreenRect& reference, const ScreenRect& window, const ScreenRect& work);

// Moves and sizes the dialog as placeDialog says, from its owner's client
// area (or, without an owner, the active window's monitor), without changing
// its Z order or activation. Called while the dialog initialises, before it
// is first shown; reports nothing.
void centerDialog(WindowHandle dialog);
