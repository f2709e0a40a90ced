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

// The texts slots[first] to slots[end - 1] wait, oldest first; the slots
// before and after them keep their storage for the next texts.
std::vector<WaitingText> slots;
std::size_t first = 0;
std::size_t end = 0;
// The text being delivered, swapped out of its slot so that texts queued
// meanwhile may move the slots.
std::u16string delivering;
bool deliveryRunning = false;
int arrivalsOwed = 0;

void deliverOldest()
{
    if (first == end) return;
    const WindowHandle target = slots[first].target;
    delivering.swap(slots[first].text);
    if (++first == end) first = end = 0;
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
    while (first != end) deliverOldest();
    destroyDeliveryWindow();
}

void queueText(WindowHandle target, const std::u16string& text)
{
    if (end == slots.size()) slots.emplace_back();
    slots[end].target = target;
    slots[end].text.assign(text);
    ++end;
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
    first = end = 0;
    delivering.clear();
    deliveryRunning = false;
    arrivalsOwed = 0;
}
