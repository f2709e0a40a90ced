#include "engine/delivery_queue.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/delivery_window.h"
#include "engine/text_delivery.h"

namespace {

struct WaitingText {
    WindowHandle target = nullptr;
    std::u16string text;
};

// The texts slots[oldestSlot] to slots[freeSlot - 1] wait, oldest first; the slots
// before and after them keep their storage for the next texts.
std::vector<WaitingText> slots;
std::size_t oldestSlot = 0;
std::size_t freeSlot = 0;
// The text being delivered, swapped out of its slot so that texts queued
// meanwhile may move the slots.
std::u16string delivering;
bool deliveryRunning = false;
int arrivalsOwed = 0;

void deliverOldest()
{
    if (oldestSlot == freeSlot) return;
    const WindowHandle target = slots[oldestSlot].target;
    delivering.swap(slots[oldestSlot].text);
    if (++oldestSlot == freeSlot) oldestSlot = freeSlot = 0;
    try {
        deliverText(target, delivering);
    } catch (...) {
        // The text is lost, never the plug-in's window or the host.
    }
}

} // namespace

bool openTextDelivery()
{
    return createDeliveryWindow(deliverNextText);
}

void closeTextDelivery()
{
    while (oldestSlot != freeSlot) deliverOldest();
    destroyDeliveryWindow();
}

void queueText(WindowHandle target, const std::u16string& text)
{
    if (freeSlot == slots.size()) slots.emplace_back();
    slots[freeSlot].target = target;
    slots[freeSlot].text.assign(text);
    ++freeSlot;
    if (!postToDeliveryWindow()) deliverNextText();
}

void deliverNextText() noexcept
{
    ++arrivalsOwed;
    if (deliveryRunning) return;
    deliveryRunning = true;
    while (arrivalsOwed > 0) {
        --arrivalsOwed;
        deliverOldest();
    }
    deliveryRunning = false;
}

void resetTextDelivery()
{
    slots.clear();
    oldestSlot = freeSlot = 0;
    delivering.clear();
    deliveryRunning = false;
    arrivalsOwed = 0;
}
