#pragma once
// The texts the engine types, each waiting with its target (the window that
// had the keyboard focus when it was typed) for the one message posted for
// it to the plug-in's window (engine/delivery_window.h). Each arriving
// message delivers the oldest waiting text whole, so texts arrive in order,
// each in its own place among the user's keys. When no message can be
// posted (no window yet, a full queue), the oldest text is delivered at once
// instead: nothing waits without a message that will deliver it.
//
// The texts' storage is kept from one to the next: typing a text allocates
// nothing once the storage has grown to it.
#include <string>

#include "host/host_types.h"

// The window, made when the host is ready; false when it could not be made.
bool openTextDelivery();
// Every waiting text delivered, then the window destroyed (at the host's shutdown).
void closeTextDelivery();

// Takes the text for its target and posts its message.
void queueText(WindowHandle target, const std::u16string& text);

// The window's message arrived: the oldest waiting text goes to its target.
// Never throws; a text whose delivery failed is dropped. A message that
// arrives while a text is being delivered (a nested message loop) is
// served after it, so that no text is split.
void deliverNextText() noexcept;

// Nothing waiting, as at library load (the window is left as it is).
void resetTextDelivery();
