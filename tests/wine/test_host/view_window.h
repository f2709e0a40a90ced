#pragma once
// One of the test host's two editing views: a real child window that holds
// the text typed into it and records every key message it receives, and that
// answers the editor's window messages for direct calls (the direct pointer,
// and on the main view the direct status function).
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/host_types.h"

struct KeyMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class ViewWindow {
public:
    ViewWindow(HWND parent, int index, RECT place);
    ~ViewWindow();
    ViewWindow(const ViewWindow&) = delete;
    ViewWindow& operator=(const ViewWindow&) = delete;

    HWND handle() const { return window; }
    int index() const { return viewIndex; }

    // The text as UTF-8 bytes (the editor's own form) and as UTF-16.
    std::string text;
    std::wstring wideText() const;

    // Every WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP, WM_CHAR and
    // WM_SYSCHAR the view received, in order; and the key presses alone.
    std::vector<KeyMessage> keyMessages;
    std::vector<WPARAM> keyPresses() const;
    bool lostFocus = false;

    // Every editor message (from 2000) sent to the window, in order.
    std::vector<UINT> editorMessages;

    // What SCI_GETDIRECTPOINTER answers, and on the main view what
    // SCI_GETDIRECTSTATUSFUNCTION answers (null: the host offers none).
    std::intptr_t directPointer = 0;
    DirectStatusFunction directStatusFunction = nullptr;

    // The target of SCI_SETTARGETRANGE, in bytes.
    std::size_t targetStart = 0;
    std::size_t targetEnd = 0;

    void clear();

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT receive(UINT message, WPARAM wParam, LPARAM lParam);

    HWND window = nullptr;
    int viewIndex = 0;
    char16_t pendingHigh = 0;
};
