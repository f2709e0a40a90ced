// The editor access layer against the substitute host and views: which view
// it binds, how it clears the view's status, and which statuses end the
// caller. Messages go through the platform (natively the simulated windows,
// under Wine real windows and SendMessageW).
#include "host/editor_call.h"
#include "host/editor_messages.h"
#include "host/host_context.h"
#include "host/host_messages.h"
#include "host/scintilla_failure.h"
#include "platform/sim/editing_views.h"
#include "platform/sim/host_double.h"
#include "support/host_window.h"
#include "support/view_windows.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

namespace {

class EditorCallTest : public testing::Test {
protected:
    ~EditorCallTest() override { host = {}; }

    // The status of the failure the action throws; nothing when it returns.
    template <typename Action>
    static std::optional<int> failureOf(Action action)
    {
        try {
            action();
        } catch (const Scintilla::Failure& failure) {
            return failure.status();
        }
        return std::nullopt;
    }

    HostDouble hostDouble;
    HostWindow window{hostDouble};
    EditingViews views{hostDouble};
    ViewWindows viewWindows{views};
};

TEST_F(EditorCallTest, WithoutADirectFunctionItStillAsksForTheViewAndThenFailsWithStatusOne)
{
    host.directStatusFunction = nullptr;
    try {
        attachCurrentView();
        FAIL() << "no failure";
    } catch (const Scintilla::Failure& failure) {
        EXPECT_EQ(failure.status(), 1);
        EXPECT_STREQ(failure.what(), "Scintilla error; status code 1");
    }
    EXPECT_EQ(hostDouble.countOf(NPPM_GETCURRENTSCINTILLA), 1u);
    EXPECT_EQ(host.directPointer, views.directPointer(HostDouble::mainView)); // the view's answer
    EXPECT_EQ(host.sci.pointer, host.directPointer);
    EXPECT_EQ(host.sci.function, nullptr);
    EXPECT_TRUE(views.calls.empty());
}

struct ViewCase {
    std::optional<int> answer; // what NPPM_GETCURRENTSCINTILLA stores; nothing: the host's current view
    int hostCurrentView;
    int boundView;
};

TEST_F(EditorCallTest, BindsTheViewTheHostNamesAndClearsItsStatus)
{
    const ViewCase cases[] = {
        {0, HostDouble::mainView, HostDouble::mainView},   {1, HostDouble::mainView, HostDouble::secondView},
        {2, HostDouble::mainView, HostDouble::secondView}, {-1, HostDouble::mainView, HostDouble::secondView},
        {INT_MAX, HostDouble::mainView, HostDouble::secondView},
        {std::nullopt, HostDouble::secondView, HostDouble::secondView},
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(c.answer.value_or(-100));
        hostDouble.reportedView = c.answer;
        hostDouble.setCurrentView(c.hostCurrentView);
        views.calls.clear();
        views.setViewStatus(c.boundView, SC_STATUS_BADALLOC); // left by an earlier failure

        EXPECT_EQ(failureOf(attachCurrentView), std::nullopt);

        EXPECT_EQ(host.directPointer, views.directPointer(c.boundView));
        EXPECT_EQ(host.sci.pointer, host.directPointer);
        EXPECT_EQ(host.sci.function, host.directStatusFunction);
        ASSERT_EQ(views.calls.size(), 1u);
        EXPECT_EQ(views.calls[0].view, c.boundView);
        EXPECT_EQ(views.calls[0].message, SCI_SETSTATUS);
        EXPECT_EQ(views.calls[0].wParam, 0u);
        EXPECT_EQ(views.calls[0].lParam, 0);
        EXPECT_EQ(views.viewStatus(c.boundView), SC_STATUS_OK);
        EXPECT_EQ(host.sci.lastStatus, SC_STATUS_OK);
    }
}

struct StatusCase {
    int status;
    bool fails;
};

const StatusCase statusCases[] = {
    {0, false},   {-1, false},  {INT_MIN, false},  {1, true},      {2, true},
    {999, true},  {1000, false}, {1001, false},    {INT_MAX, false},
};

TEST_F(EditorCallTest, ACallEndsByFailureOnlyForAnErrorStatus)
{
    const std::string text = "{}";
    for (const StatusCase& c : statusCases) {
        SCOPED_TRACE(c.status);
        hostDouble.buffer(hostDouble.currentBufferId())->text.clear();
        views.clearForcedStatus();
        attachCurrentView();
        views.forceStatus(c.status, views.calls.size() + 1);

        std::intptr_t result = -5;
        const std::optional<int> failure = failureOf([&] {
            result = host.sci.call(SCI_REPLACETARGET, text.size(), reinterpret_cast<std::intptr_t>(text.data()));
        });

        EXPECT_EQ(host.sci.lastStatus, c.status);
        if (c.fails) {
            EXPECT_EQ(failure, c.status);
            EXPECT_EQ(result, -5);
        } else {
            EXPECT_EQ(failure, std::nullopt);
            EXPECT_EQ(result, 2); // the view's answer, warnings included
            EXPECT_EQ(views.text(HostDouble::mainView), text);
        }
    }
}

TEST_F(EditorCallTest, TheClearingCallEndsByFailureOnlyForAnErrorStatus)
{
    for (const StatusCase& c : statusCases) {
        SCOPED_TRACE(c.status);
        views.forceStatus(c.status);
        EXPECT_EQ(failureOf(attachCurrentView), c.fails ? std::optional<int>(c.status) : std::nullopt);
        EXPECT_EQ(host.sci.lastStatus, c.status);
    }
}

TEST_F(EditorCallTest, ACallWithNothingBoundFailsWithStatusOneAndCallsNothing)
{
    host.sci = {};
    EXPECT_EQ(failureOf([] { host.sci.call(SCI_SETTARGETRANGE, 0, 0); }), 1);
    EXPECT_TRUE(views.calls.empty());
}

TEST_F(EditorCallTest, AHostThatAnswersNothingBindsTheMainView)
{
    hostDouble.answerZero = true;
    hostDouble.setCurrentView(HostDouble::secondView);
    EXPECT_EQ(failureOf(attachCurrentView), std::nullopt);
    EXPECT_EQ(host.sci.pointer, views.directPointer(HostDouble::mainView));
}

TEST_F(EditorCallTest, AViewThatGivesNoDirectPointerIsNeverCalled)
{
    // A view window that does not exist answers 0 to SCI_GETDIRECTPOINTER;
    // the editor's function would take 0 for a view.
    host.mainView = nullptr;
    EXPECT_EQ(failureOf(attachCurrentView), 1);
    EXPECT_EQ(host.directPointer, 0);
    EXPECT_TRUE(views.calls.empty());
    EXPECT_EQ(failureOf([] { host.sci.call(SCI_SETTARGETRANGE, 0, 0); }), 1);
    EXPECT_TRUE(views.calls.empty());
}

struct TextCase {
    std::int32_t status;
    const char* text;
};

TEST(ScintillaFailure, WritesItsStatusIntoRoomForSevenCharacters)
{
    const TextCase cases[] = {
        {1, "Scintilla error; status code 1"},
        {2, "Scintilla error; status code 2"},
        {999, "Scintilla error; status code 999"},
        {0, "Scintilla error; status code 0"},
        {9999999, "Scintilla error; status code 9999999"},
        {10000000, "Scintilla error; status code unknown"},
        {-999999, "Scintilla error; status code -999999"},
        {-1000000, "Scintilla error; status code unknown"},
        {INT_MIN, "Scintilla error; status code unknown"},
        {INT_MAX, "Scintilla error; status code unknown"},
    };
    for (const TextCase& c : cases) {
        const Scintilla::Failure failure(c.status);
        EXPECT_STREQ(failure.what(), c.text);
        EXPECT_EQ(failure.status(), c.status);
    }
}

TEST(ScintillaFailure, EachFailureKeepsItsOwnText)
{
    const Scintilla::Failure first(1);
    const Scintilla::Failure second(2);
    EXPECT_STREQ(first.what(), "Scintilla error; status code 1");
    EXPECT_STREQ(second.what(), "Scintilla error; status code 2");

    std::optional<Scintilla::Failure> original(std::in_place, 999);
    const Scintilla::Failure copy = *original;
    Scintilla::Failure assigned(5);
    assigned = *original;
    const char* originalText = original->what();
    EXPECT_NE(copy.what(), originalText);
    original.reset();
    EXPECT_STREQ(copy.what(), "Scintilla error; status code 999");
    EXPECT_STREQ(assigned.what(), "Scintilla error; status code 999");
    EXPECT_EQ(copy.status(), 999);
}

TEST(ScintillaFailure, IsCaughtAsAStandardExceptionWithTheSameText)
{
    try {
        throw Scintilla::Failure(2);
    } catch (const std::exception& caught) {
        EXPECT_STREQ(caught.what(), "Scintilla error; status code 2");
    }
}

} // namespace
