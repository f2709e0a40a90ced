// The activation's decisions, row by row: what the toggle and the key
// dialog's OK do for each state of the setting, the key and the hook.
#include "engine/activation.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using Step = ActivationStep;

const char* nameOf(Step step)
{
    switch (step) {
    case Step::askForKey: return "askForKey";
    case Step::install: return "install";
    case Step::remove: return "remove";
    case Step::switchOff: return "switchOff";
    case Step::nothing: return "nothing";
    }
    return "?";
}

constexpr std::uint64_t insertKey = 0x82D;   // Insert of the separate block
constexpr std::uint64_t shiftAlone = 0x100;  // modifier bits without a virtual key: no key assigned
constexpr std::uint64_t capsLock = 0x14;

struct Row {
    bool enabled;
    std::uint64_t key;
    bool hook;
    Step toggle;
    Step afterOk;
};

const Row rows[] = {
    // enabled key         hook   toggle            after OK
    {false, 0, false, Step::askForKey, Step::nothing},
    {false, shiftAlone, false, Step::askForKey, Step::nothing},
    {false, 0, true, Step::askForKey, Step::switchOff},   // a hook while the setting says off
    {true, 0, false, Step::install, Step::switchOff},     // on without a hook: definitions did not load
    {true, shiftAlone, true, Step::remove, Step::switchOff},
    {true, 0, true, Step::remove, Step::switchOff},
    {false, insertKey, false, Step::install, Step::install},
    {false, capsLock, true, Step::remove, Step::remove},  // the hook decides, not the setting
    {true, insertKey, false, Step::install, Step::nothing},
    {true, insertKey, true, Step::remove, Step::nothing},
};

TEST(ActivationSteps, FollowTheTablesForEveryState)
{
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "enabled " << row.enabled << ", key 0x" << std::hex << row.key
                                        << ", hook " << row.hook);
        EXPECT_STREQ(nameOf(toggleStep(row.enabled, row.key, row.hook)), nameOf(row.toggle));
        EXPECT_STREQ(nameOf(keyChosenStep(row.enabled, row.key, row.hook)), nameOf(row.afterOk));
    }
}

} // namespace
