#pragma once
// Platform service: the plug-in's own message-only window, to which the
// engine posts one message for each text it types. The thread's posted
// messages are taken in order, across windows, and before any input that
// waits, so a text keeps its place ahead of the keys the user typed after
// it, however long it is. The window lives from the host's start-up to its
// shutdown; its procedure lets no exception out.
#include "host/host_types.h"

// Called for each posted message the window takes; it must not throw.
using DeliveryArrived = void (*)() noexcept;

// Makes the window; false when it cannot be made (texts are then delivered
// at once). A second call while it exists changes nothing.
bool createDeliveryWindow(DeliveryArrived arrived);
// Destroys it; messages still posted to it are then never taken.
void destroyDeliveryWindow();

// Posts one message to the window (PostMessageW); false when there is no
// window or the thread's queue is full.
bool postToDeliveryWindow();

// The window of the thread that has the keyboard focus (GetFocus); null when none has.
WindowHandle keyboardFocus();
