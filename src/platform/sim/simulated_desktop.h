#pragma once
// The simulated desktop: one user-interface thread with its message queue, a
// message hook, and windows that take the focus. A person types on the
// simulated keyboard; each key event joins the thread's input, and every
// message the thread takes from its queue passes the installed hook before
// it is translated (characters made from key presses, under the thread's key
// state) and dispatched to the focused window. Injected input joins the end
// of the input: characters as VK_PACKET key events, other keys as key events,
// each with the injection's extra information. Posted messages are taken
// before any input that waits, as the system takes them, and each goes to
// the window it was posted to, wherever the focus has moved since.
//
// Both windows have handles that sendMessage reaches (SendMessageW); either
// can stand for an editor's view (platform/sim/simulated_view.h). The
// plug-in's delivery window is a third, message-only one.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/delivery_window.h"
#include "engine/input_injection.h"
#include "engine/message_hook_chain.h"
#include "host/host_types.h"
#include "platform/sim/simulated_layouts.h"
#include "platform/sim/simulated_view.h"

struct DeliveredMessage {
    std::uint32_t message = 0;
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
    std::uintptr_t extraInfo = 0; // an injected key event's dwExtraInfo; 0 for posted messages
    WindowHandle target = nullptr; // posted to this window; null: to the focused one

    friend bool operator==(const DeliveredMessage&, const DeliveredMessage&) = default;
};

struct SimulatedWindow {
    std::u16string text;                    // the characters it took as text
    std::vector<DeliveredMessage> received; // every message dispatched or sent to it
    int contextMenus = 0;                   // context-menu messages received
    SimulatedView view;                     // how it takes typed text

    WindowHandle handle() { return this; }

    // The key presses and releases among the received messages, as virtual keys.
    std::vector<std::uintptr_t> keyPresses() const;
    std::vector<std::uintptr_t> keyReleases() const;
};

// What the hook did with one message the thread took from its queue.
struct HookRecord {
    DeliveredMessage message;
    bool passed = false; // called through to the next hook; otherwise consumed
};

struct SimulatedDesktop {
    std::deque<DeliveredMessage> postedMessages; // taken before input, as the system does
    std::deque<DeliveredMessage> input;
    // The system's limit of messages posted and not yet taken (Windows: 10,000 a queue).
    std::size_t postedMessageLimit = 10000;
    MessageHookProcedure hook = nullptr;
    std::vector<HookRecord> hookLog;
    std::vector<std::vector<InputRecord>> injections; // every injection call, as made
    std::uintptr_t currentExtraInfo = 0;              // of the message taken last (GetMessageExtraInfo)
    SimulatedWindow windows[2];
    int focusedWindow = 0;
    bool nothingFocused = false; // no window of the thread has the focus
    // The plug-in's delivery window: its procedure while it exists; a test
    // can refuse to make it.
    DeliveryArrived deliveryArrived = nullptr;
    bool refuseDeliveryWindow = false;
    // What each message of the delivery window that was taken added to the
    // windows' text, in order.
    std::vector<std::u16string> deliveredTexts;
    // While set, a modal dialog of the thread: it receives what the thread
    // dispatches, in place of the focused window.
    std::function<void(const DeliveredMessage&)> modalDialog;
};

extern SimulatedDesktop simulatedDesktop;

// A fresh desktop and keyboard with the given layout, no hook installed.
void resetSimulatedDesktop(SimulatedLayout layout = SimulatedLayout::us);

inline SimulatedWindow& focusedWindow() { return simulatedDesktop.windows[simulatedDesktop.focusedWindow]; }

// The focus moves to one of the windows, or away from both (-1: another
// program's window). The sequence window goes when its view loses the focus,
// as the Win32 window's watch on its view has it.
void moveFocus(int window);

// A key event arriving from the keyboard or from an injection (with the
// injection's extra information).
void queueKeyEvent(const SimulatedKey& key, bool down, std::uintptr_t extraInfo = 0);
void queueUnicodeEvent(char16_t unit, bool down, std::uintptr_t extraInfo = 0);

// PostMessage of one message to a window (the one focused now, when not
// named); false when the queue holds its limit.
bool postMessage(WindowHandle target, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);
bool postMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);

// The handle of the plug-in's delivery window, while it exists or not.
WindowHandle deliveryWindowHandle();
// The message posted to it for each text.
inline constexpr std::uint32_t deliveryMessage = 0x8001; // WM_APP + 1

// The thread's message loop: takes every message until the queue is empty.
void pumpMessages();

// Takes the posted messages alone, none of the waiting input, and answers
// the texts their delivery-window messages added (deliveredTexts, emptied).
std::vector<std::u16string> takePostedTexts();

// Looks at the next message without removing it (the hook sees a removal flag of 0).
void peekMessage();

// The person at the keyboard. Each event is handled before the next one
// comes, as the thread keeps up with a person's typing.
void pressKey(const SimulatedKey& key);
void releaseKey(const SimulatedKey& key);
void tapKey(const SimulatedKey& key);
// A press followed by auto-repeats of the held key (no release).
void holdKey(const SimulatedKey& key, int repeats);

inline void pressKey(unsigned virtualKey) { pressKey(standardKey(virtualKey)); }
inline void releaseKey(unsigned virtualKey) { releaseKey(standardKey(virtualKey)); }
inline void tapKey(unsigned virtualKey) { tapKey(standardKey(virtualKey)); }
inline void holdKey(unsigned virtualKey, int repeats) { holdKey(standardKey(virtualKey), repeats); }

// Taps each key in turn; a key written as its character: letters and digits
// by themselves (capitals with Shift), and the US layout's punctuation.
void typeKeys(std::u16string_view characters);
