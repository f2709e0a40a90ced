// The substitute editing views answer the editor's messages the way the
// plug-in relies on: a direct pointer per view, one direct status function
// over both, text into the document each view shows, and the statuses a
// test forces. Pointers are asked through the platform, as the plug-in does.
#include "host/editor_messages.h"
#include "host/host_context.h"
#include "host/host_messages.h"
#include "host/send_message.h"
#include "platform/sim/editing_views.h"
#include "platform/sim/host_double.h"
#include "support/host_window.h"
#include "support/view_windows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class EditingViewsTest : public testing::Test {
protected:
    ~EditingViewsTest() override { host = {}; }

    std::intptr_t pointerOf(int view)
    {
        return sendMessage(viewWindows.handle(view), SCI_GETDIRECTPOINTER, 0, 0);
    }
    std::intptr_t direct(int view, std::uint32_t message, std::uintptr_t wParam = 0, std::intptr_t lParam = 0,
                         int* status = nullptr)
    {
        int ignored = 0;
        return EditingViews::directStatusFunction(pointerOf(view), message, wParam, lParam,
                                                  status != nullptr ? status : &ignored);
    }
    std::intptr_t replace(int view, const std::string& text, int* status = nullptr)
    {
        return direct(view, SCI_REPLACETARGET, text.size(), reinterpret_cast<std::intptr_t>(text.data()), status);
    }

    HostDouble hostDouble;
    HostWindow window{hostDouble};
    EditingViews views{hostDouble};
    ViewWindows viewWindows{views};
};

TEST_F(EditingViewsTest, EachViewHasItsPointerAndBothTheOneFunction)
{
    EXPECT_NE(pointerOf(HostDouble::mainView), 0);
    EXPECT_NE(pointerOf(HostDouble::mainView), pointerOf(HostDouble::secondView));
    EXPECT_EQ(sendMessage(viewWindows.handle(HostDouble::mainView), SCI_GETDIRECTSTATUSFUNCTION, 0, 0),
              reinterpret_cast<std::intptr_t>(&EditingViews::directStatusFunction));
}

TEST_F(EditingViewsTest, TextGoesIntoTheDocumentTheViewShowsNow)
{
    const BufferId first = hostDouble.currentBufferId();
    hostDouble.buffer(first)->text = "old";
    EXPECT_EQ(replace(HostDouble::mainView, "user "), 5); // the target starts empty at 0
    EXPECT_EQ(hostDouble.buffer(first)->text, "user old");

    sendMessage(host.mainWindow, NPPM_MENUCOMMAND, 0, IDM_FILE_NEW);
    const BufferId made = hostDouble.currentBufferId();
    ASSERT_NE(made, first);
    direct(HostDouble::mainView, SCI_SETTARGETRANGE, 0, 0);
    replace(HostDouble::mainView, "{}\n");
    EXPECT_EQ(hostDouble.buffer(made)->text, "{}\n");
    EXPECT_EQ(hostDouble.buffer(first)->text, "user old");
    EXPECT_EQ(views.text(HostDouble::secondView), "");

    // The target is a range of the document: [1, 2) of "{}\n" is "}".
    direct(HostDouble::mainView, SCI_SETTARGETRANGE, 1, 2);
    replace(HostDouble::mainView, "x");
    EXPECT_EQ(hostDouble.buffer(made)->text, "{x\n");
    const std::string terminated = "zero-terminated";
    direct(HostDouble::mainView, SCI_SETTARGETRANGE, 0, 0);
    EXPECT_EQ(direct(HostDouble::mainView, SCI_REPLACETARGET, static_cast<std::uintptr_t>(-1),
                     reinterpret_cast<std::intptr_t>(terminated.c_str())),
              15);
    EXPECT_EQ(hostDouble.buffer(made)->text, "zero-terminated{x\n");
}

TEST_F(EditingViewsTest, ReportsTheViewsOwnStatusUntilATestForcesOne)
{
    int status = -7;
    views.setViewStatus(HostDouble::secondView, SC_STATUS_BADALLOC);
    direct(HostDouble::secondView, SCI_SETTARGETRANGE, 0, 0, &status);
    EXPECT_EQ(status, SC_STATUS_BADALLOC); // an error status stays until cleared
    direct(HostDouble::secondView, SCI_SETSTATUS, 0, 0, &status);
    EXPECT_EQ(status, SC_STATUS_OK);

    views.forceStatus(1000, 4); // the fourth call on
    replace(HostDouble::mainView, "a", &status);
    EXPECT_EQ(status, SC_STATUS_OK);
    replace(HostDouble::mainView, "b", &status);
    EXPECT_EQ(status, 1000);
    views.forceStatus(SC_STATUS_FAILURE);
    replace(HostDouble::mainView, "c", &status);
    EXPECT_EQ(status, SC_STATUS_FAILURE);
    // "b" replaced the target "a" (a warning changes the text); the error changed nothing.
    EXPECT_EQ(views.text(HostDouble::mainView), "b");

    ASSERT_EQ(views.calls.size(), 5u);
    EXPECT_EQ(views.calls[1].view, HostDouble::secondView);
    EXPECT_EQ(views.calls[1].message, SCI_SETSTATUS);
    EXPECT_EQ(views.calls[4].message, SCI_REPLACETARGET);
    EXPECT_EQ(views.calls[4].text, "c");
    EXPECT_EQ(views.calls[4].status, SC_STATUS_FAILURE);
}

TEST_F(EditingViewsTest, APointerOfNoViewFails)
{
    int status = 0;
    EXPECT_EQ(EditingViews::directStatusFunction(0, SCI_SETSTATUS, 0, 0, &status), 0);
    EXPECT_EQ(status, SC_STATUS_FAILURE);
    EXPECT_TRUE(views.calls.empty());
}

} // namespace
