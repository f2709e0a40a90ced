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

TEST(AdoptionWatch, EventsChangeTheProcessWideWatchAndOnlyTheOfferKeepsThePath)
{
    // The path captured before a close belongs to the buffer watched then:
    // a new watch, or the end of one, must never offer it for another file.
    const std::u16string captured = u"C:\\defs\\mine.jsonc";
    struct Row {
        E event;
        BufferId buffer;
        BufferId idAfter;
        bool offerAfter;
        std::u16string pathAfter;
    };
    const Row rows[] = {
        {E::fileOpenedForEditing, 0x10040, 0x10040, true, u""},
        {E::documentMadeFromModel, 0x10050, 0x10050, false, u""},
        {E::offerMade, 0, 0x10040, false, captured},
        {E::watchedBufferGone, 0, 0, false, u""},
    };
    for (const Row& row : rows) {
        resetAdoptionWatch();
        pendingBufferId = 0x10040;
        offerOnClose = true;
        pendingBufferPath = captured;
        recordWatchEvent(row.event, row.buffer);
        EXPECT_EQ(pendingBufferId, row.idAfter) << static_cast<int>(row.event);
        EXPECT_EQ(offerOnClose, row.offerAfter) << static_cast<int>(row.event);
        EXPECT_EQ(pendingBufferPath, row.pathAfter) << static_cast<int>(row.event);
    }
    resetAdoptionWatch();
    EXPECT_EQ(pendingBufferPath, u"");
}

} // namespace
