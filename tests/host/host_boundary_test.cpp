// No exception leaves the plug-in for the host: whatever a command or
// notification throws ends it with the busy flag cleared and its text in a
// warning box owned by the main window. Natively the scripted user reads the
// box; under Wine the real one is read back.
#include "host/door/host_boundary.h"

#include "host/host_context.h"
#include "host/scintilla_failure.h"
#include "support/simulated_host.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>

namespace {

struct Thrown {
    const char* name;
    std::function<void()> work;
    std::u16string shown;
};

TEST(HostBoundary, ShowsWhatEveryKindOfExceptionSays)
{
    const Thrown cases[] = {
        {"runtime error", [] { throw std::runtime_error("FileDialogBase: Show failed with error code 5."); },
         u"FileDialogBase: Show failed with error code 5."},
        {"editor failure", [] { throw Scintilla::Failure(1); }, u"Scintilla error; status code 1"},
        {"UTF-8 text", [] { throw std::runtime_error("caf\xC3\xA9"); }, u"caf\u00e9"},
        {"bad_alloc", [] { throw std::bad_alloc(); }, u"std::bad_alloc"},
        {"not an exception class", [] { throw 42; }, u"Unknown error"},
        {"a pointer", [] { throw "text"; }, u"Unknown error"},
    };
    for (const Thrown& thrown : cases) {
        SimulatedHost simulated;
        scriptedUser.messageBoxes.answer(MessageBoxAnswer::ok);
        host.busy = true;
        atHostBoundary(thrown.work);
        EXPECT_FALSE(host.busy) << thrown.name;
        ASSERT_EQ(scriptedUser.messageBoxes.shown.size(), 1u) << thrown.name;
        const MessageBoxRequest& box = scriptedUser.messageBoxes.shown[0];
        EXPECT_EQ(box.text, thrown.shown) << thrown.name;
        EXPECT_EQ(box.caption, u"Glyphon") << thrown.name;
        EXPECT_EQ(box.owner, simulated.window.handle()) << thrown.name;
        EXPECT_EQ(box.icon, MessageBoxIcon::warning) << thrown.name;
        EXPECT_EQ(box.buttons, MessageBoxButtons::ok) << thrown.name;
        EXPECT_TRUE(scriptedUser.surprises.empty()) << thrown.name;
    }
}

TEST(HostBoundary, WorkThatReturnsShowsNothingAndLeavesTheFlag)
{
    SimulatedHost simulated;
    bool ran = false;
    host.busy = true;
    atHostBoundary([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(host.busy);
    EXPECT_TRUE(scriptedUser.messageBoxes.shown.empty());
}

} // namespace
