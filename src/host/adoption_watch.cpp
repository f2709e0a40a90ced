#include "host/adoption_watch.h"

BufferId pendingBufferId = 0;
bool offerOnClose = false;
std::u16string pendingBufferPath;

WatchState watchAfter(WatchState before, WatchEvent event, BufferId buffer)
{
    switch (event) {
    case WatchEvent::fileOpenedForEditing:
        return {buffer, true};
    case WatchEvent::documentMadeFromModel:
        return {buffer, false};
    case WatchEvent::offerMade:
        return {before.pendingBufferId, false};
    case WatchEvent::watchedBufferGone:
        return {0, false};
    }
    return before;
}

void recordWatchEvent(WatchEvent event, BufferId buffer)
{
    const WatchState after = watchAfter({pendingBufferId, offerOnClose}, event, buffer);
    pendingBufferId = after.pendingBufferId;
    offerOnClose = after.offerOnClose;
    // A path belongs to the buffer it was captured for: a new watch, or the
    // end of one, leaves none to offer.
    if (event != WatchEvent::offerMade) {
        pendingBufferPath.clear();
    }
}

void resetAdoptionWatch()
{
    pendingBufferId = 0;
    offerOnClose = false;
    pendingBufferPath.clear();
}
