// The plug-in's delivery window on the simulated desktop: its messages join
// the thread's posted messages, and its procedure runs when one is taken.
#include "engine/delivery_window.h"

#include "platform/sim/simulated_desktop.h"

bool createDeliveryWindow(DeliveryArrived arrived)
{
    if (simulatedDesktop.refuseDeliveryWindow) return false;
    simulatedDesktop.deliveryArrived = arrived;
    return true;
}

void destroyDeliveryWindow()
{
    simulatedDesktop.deliveryArrived = nullptr;
}

bool postToDeliveryWindow()
{
    return simulatedDesktop.deliveryArrived != nullptr && postMessage(deliveryWindowHandle(), deliveryMessage, 0, 0);
}

WindowHandle keyboardFocus()
{
    return simulatedDesktop.nothingFocused ? nullptr : focusedWindow().handle();
}
