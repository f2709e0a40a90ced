#pragma once
// The buttons a message box shows, in order, and the one Enter presses.
// Pure, in the foundation: it calls no platform service, so the services may
// use it.
#include "ui/message_box.h"

#include <vector>

std::vector<MessageBoxAnswer> messageBoxButtonAnswers(MessageBoxButtons buttons);

// The answer of the default button; the first button when the default names
// a button the box does not have (as the system does).
MessageBoxAnswer messageBoxDefaultAnswer(MessageBoxButtons buttons, MessageBoxDefault defaultButton);
