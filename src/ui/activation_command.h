#pragma once
// The menu item "Enabled" (and the switch on at start-up): the activation's
// toggle step carried out, asking for a key first when none is assigned
// (engine/activation.h has the table).
void toggleActivation();
