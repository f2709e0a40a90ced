#pragma once
// One of the test host's two editing views: a real child window in front of
// the substitute editing views. Characters typed into it go into the document
// the view shows, it records every key message it receives, and the editor's
// messages sent to it (the direct pointer, the direct status function) are
// answered by the substitute views.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/host_types.h"
#include "platform/sim/editing_views.h"
#include "platform/sim/host_double.h"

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

    // Forgets the key messages and editor messages received so far.
    void clearRecords();

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT receive(UINT message, WPARAM wParam, LPARAM lParam);

    std::string* document();

    HostDouble& documents;
    EditingViews& editing;
    HWND window = nullptr;
    int viewIndex = 0;
    char16_t pendingHigh = 0;
};
