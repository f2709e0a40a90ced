// The adoption watch follows its table, row by row, from every kind of state.
#include "host/adoption_watch.h"

#include <gtest/gtest.h>

namespace {

using E = WatchEvent;

struct WatchCase {
    WatchState before;
    E event;
    BufferId buffer;
    WatchState after;
};

TEST(AdoptionWatch, FollowsItsTable)
{
    const BufferId b = 0x10040;
    const WatchCase cases[] = {
        // "Edit" opened a file: that buffer, asked about at its close.
        {{0, false}, E::fileOpenedForEditing, b, {b, true}},
        {{0x10020, false}, E::fileOpenedForEditing, b, {b, true}},
        {{b, true}, E::fileOpenedForEditing, b, {b, true}},
        // A new document from the model: never asked about at its close.
        {{0, false}, E::documentMadeFromModel, b, {b, false}},
        {{0x10020, true}, E::documentMadeFromModel, b, {b, false}},
        // The offer keeps the buffer and asks no more at the close.
        {{b, true}, E::offerMade, 0, {b, false}},
        {{b, false}, E::offerMade, 0, {b, false}},
        {{0, true}, E::offerMade, 0, {0, false}},
        // The buffer gone from both views: nothing watched.
        {{b, true}, E::watchedBufferGone, 0, {0, false}},
        {{b, false}, E::watchedBufferGone, 0, {0, false}},
    };
    for (const WatchCase& c : cases) {
        const WatchState after = watchAfter(c.before, c.event, c.buffer);
        EXPECT_EQ(after.pendingBufferId, c.after.pendingBufferId) << static_cast<int>(c.event);
        EXPECT_EQ(after.offerOnClose, c.after.offerOnClose) << static_cast<int>(c.event);
    }
}

TEST(AdoptionWatch, EventsChangeTheProcessWideWatchButNotThePath)
{
    resetAdoptionWatch();
    pendingBufferPath = u"C:\\defs\\mine.jsonc";
    recordWatchEvent(E::fileOpenedForEditing, 0x10040);
    EXPECT_EQ(pendingBufferId, 0x10040u);
    EXPECT_TRUE(offerOnClose);
    recordWatchEvent(E::offerMade);
    EXPECT_EQ(pendingBufferId, 0x10040u);
    EXPECT_FALSE(offerOnClose);
    recordWatchEvent(E::watchedBufferGone);
    EXPECT_EQ(pendingBufferId, 0u);
    EXPECT_EQ(pendingBufferPath, u"C:\\defs\\mine.jsonc");
    resetAdoptionWatch();
    EXPECT_EQ(pendingBufferPath, u"");
}

} // namespace
