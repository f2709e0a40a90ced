#pragma once
// A substitute for the host's two editing views, as the plug-in reaches
// them: each view shows the document the host double has active in it (so a
// new document made current is the one that receives text), answers
// SCI_GETDIRECTPOINTER sent to its window with a direct pointer of its own,
// and one direct status function serves both views, telling them apart by
// that pointer. The function answers SCI_SETSTATUS, SCI_SETTARGETRANGE and
// SCI_REPLACETARGET, the questions of the look-up at the caret (the code
// page, one selection, the length and the bytes), records every call, and reports either the view's own
// status or one a test forces. Plain logic: natively the views are simulated
// windows, and a Windows test host puts real windows in front of it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/host_types.h"
#include "platform/sim/host_double.h"

class EditingViews {
public:
    struct DirectCall {
        int view;
        std::uint32_t message;
        std::uintptr_t wParam;
        std::intptr_t lParam;
        std::string text; // SCI_REPLACETARGET: the bytes it was given
        int status;       // the status reported for the call
    };

    explicit EditingViews(HostDouble& documents);
    EditingViews(const EditingViews&) = delete;
    EditingViews& operator=(const EditingViews&) = delete;

    // A message sent to a view's window: SCI_GETDIRECTPOINTER,
    // SCI_GETDIRECTSTATUSFUNCTION and SCI_GETREADONLY are answered, every other
    // message answers 0.
    std::intptr_t receive(int view, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);

    // The editor's direct function with status, over both views. A pointer
    // that names no view (0) answers 0 with the general failure status.
    static std::intptr_t directStatusFunction(std::intptr_t pointer, std::uint32_t message, std::uintptr_t wParam,
                                              std::intptr_t lParam, int* status);
    std::intptr_t directPointer(int view) const;

    // From the fromCall-th direct call on (counted from 1 over both views,
    // calls already made included) every call reports status instead of the
    // view's own. A forced error (1 to 999) fails the call: it changes nothing.
    void forceStatus(int status, std::size_t fromCall = 1);
    void clearForcedStatus() { forced.reset(); }

    // A view's own error status: what SCI_SETSTATUS last set, or a test.
    void setViewStatus(int view, int status) { views[view].status = status; }
    int viewStatus(int view) const { return views[view].status; }

    // The text of the document a view shows.
    std::string text(int view) const;
    // The text a view shows, to change: its buffer's, or its own while it shows none.
    std::string& shownText(int view) { return viewDocument(views[view]); }

    // The view's one selection, in bytes of its document (anchor == caret:
    // nothing selected), and its code page (65001 UTF-8, as the editor's new
    // documents; 0 the system's ANSI page).
    void setSelection(int view, std::size_t anchor, std::size_t caret)
    {
        views[view].anchor = anchor;
        views[view].caret = caret;
    }
    void setCodePage(int view, unsigned codePage) { views[view].codePage = codePage; }

    std::vector<DirectCall> calls; // every direct call, in order

private:
    struct View {
        EditingViews* owner = nullptr;
        int index = 0;
        int status = 0;
        std::size_t targetStart = 0;
        std::size_t targetEnd = 0;
        std::size_t anchor = 0;
        std::size_t caret = 0;
        unsigned codePage = 65001;
        std::string unlisted; // the document of a view that shows no buffer of the host
    };

    std::string& viewDocument(View& view);
    std::intptr_t directCall(View& view, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam,
                             int* status);

    HostDouble& documents;
    View views[2];
    std::optional<int> forced;
    std::size_t forcedFrom = 1;
};
