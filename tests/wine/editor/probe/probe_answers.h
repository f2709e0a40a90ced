#pragma once
// The probe's answers, computed on the host's user-interface thread.
#include <windows.h>

#include <string>

struct ProbeHost {
    HWND main;
    HWND mainView;
    HWND secondView;
    HWND probeWindow;
    int* probeCommandId; // the host-assigned identifier of the probe's own menu item
};

// One question (fields separated by tabs) and its answer, lines separated by "\n":
//   menu [PATH]       the items of the menu bar, or of the menu PATH names ("Plugins>Glyphon"):
//                     "INDEX\tTEXT\tFLAGS\tSHORTCUT\tID", FLAGS of C checked, H highlighted, G greyed,
//                     P pop-up, S separator (texts without "&", the shortcut after the tab apart)
//   text [VIEW]       the document of the current view, or of view 0 or 1
//   view              what NPPM_GETCURRENTSCINTILLA stores
//   overtype          SCI_GETOVERTYPE of the current view
//   focus             the window with the keyboard focus: "view0", "view1", or "CLASS\tTOP-LEVEL TITLE"
//   focus-text        the text of the window with the keyboard focus (WM_GETTEXT)
//   locks             the thread's Caps Lock, Num Lock and Scroll Lock toggles, 1 on, 0 off: "010"
//   idle              "idle" when the thread has no input and no posted message waiting, else "busy"
//   windows           the thread's visible top-level windows and their children, one a line
//   buffer            the current buffer: "ID\tPATH\tread-only 0/1\tlanguage\tencoding"
//   switch PATH       NPPM_SWITCHTOFILE to PATH: its answer, then the buffer line as above
//   dark-colours      NPPM_GETDARKMODECOLORS, as darkModeColours below
//   send MSG W L      any message to the main window with numbers: its answer
//   sci MSG W L       any message to the current view with numbers: its answer
//   post MSG W L      the same message posted to the current view: PostMessageW's answer
//   sci-text MSG W T  the same as sci with lParam the address of T in UTF-8, zero-terminated
//   host-messages     the host messages Glyphon sends, asked in a fixed order (see probe_host_messages.cpp)
//   busy MS           "busy": the editor's thread sleeps MS milliseconds as soon as it has answered
std::wstring answerQuestion(const ProbeHost& host, const std::wstring& question);

// The log line of a host notification: its code and, for file notifications,
// the buffer (named by order of appearance), its path and position at that moment.
std::wstring describeNotification(const ProbeHost& host, UINT code, UINT_PTR idFrom);

// Writes a line to the probe's log beside its DLL.
void logProbeCall(const std::wstring& line);

// Buffer IDs by order of appearance ("b1", "b2", ...) and paths with the
// editor's folder as "<editor>": the same in every host.
std::wstring bufferName(UINT_PTR id);
std::wstring hostPathName(const ProbeHost& host, const std::wstring& path);

// A host message with a text answer fetched in two steps: "LENGTH|SECOND-ANSWER|TEXT".
std::wstring twoStepText(HWND main, UINT message, WPARAM first, bool sizeInWParam);

// NPPM_GETDARKMODECOLORS: its answer and the twelve colours it wrote (5a5a5a where it wrote none).
std::wstring darkModeColours(const ProbeHost& host);

// The host messages Glyphon sends, each asked in the editor's present state.
std::wstring askHostMessages(const ProbeHost& host);
