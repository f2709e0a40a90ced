#pragma once
// One of the test host's two editing views: a real child window in front of
// the substitute editing views. Characters typed into it go into the document
// the view shows as the editor's view takes them (platform/sim/simulated_view.h:
// control characters dropped while the editor's option is on, and right after
// a key its key map took, whose keys do their own work: Enter a line end, Tab
// a tab), it records every key message it receives, and the editor's
// messages sent to it are answered by the substitute views (the direct
// pointer, the direct status function) or by the view's model (the
// auto-completion list, the selections, the view's own line break and tab).
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/host_types.h"
#include "platform/sim/editing_views.h"
#include "platform/sim/host_double.h"
#include "platform/sim/simulated_view.h"
#include "owned_window.h"

struct KeyMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class ViewWindow {
public:
    ViewWindow(HWND parent, int index, RECT place, HostDouble& documents, EditingViews& editing);
    ~ViewWindow();
    ViewWindow(const ViewWindow&) = delete;
    ViewWindow& operator=(const ViewWindow&) = delete;

    HWND handle() const { return window; }
    int index() const { return viewIndex; }

    // The text of the document the view shows, as UTF-8 bytes (the editor's
    // own form) and as UTF-16; replacing it replaces the document's text.
    std::string text() const;
    std::wstring wideText() const;
    void setText(const std::string& text);

    // Every WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP, WM_CHAR and
    // WM_SYSCHAR the view received, in order; and the key presses alone.
    std::vector<KeyMessage> keyMessages;
    std::vector<WPARAM> keyPresses() const;
    bool lostFocus = false;

    // Every editor message (from 2000) sent to the window, in order.
    std::vector<UINT> editorMessages;

    // Cleared: SCI_GETDIRECTSTATUSFUNCTION answers 0, as from a host that offers none.
    bool offersDirectStatusFunction = true;

    // How the view takes typed text, an editor's view from the start.
    SimulatedView model = editorModel();
    static SimulatedView editorModel()
    {
        SimulatedView view;
        view.editorView = true;
        return view;
    }

    // Forgets the key messages and editor messages received so far.
    void clearRecords();

private:
    template <class Owner>
    friend LRESULT CALLBACK ownedWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT receive(UINT message, WPARAM wParam, LPARAM lParam);

    std::string* document();

    HostDouble& documents;
    EditingViews& editing;
    HWND window = nullptr;
    int viewIndex = 0;
    char16_t pendingHigh = 0;

    void append(const std::u16string& units);
};
