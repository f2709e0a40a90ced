#include "platform/sim/simulated_desktop.h"

#include "engine/key_codes.h"
#include "engine/sequence_tip.h"
#include "platform/sim/sequence_tip_record.h"
#include "platform/sim/simulated_hook_chain.h"
#include "platform/sim/simulated_windows.h"

#include <stdexcept>

SimulatedDesktop simulatedDesktop;

namespace {

constexpr unsigned VK_F10 = 0x79;
// A message loop that never empties its queue is a fault of the simulation or
// of the code under test, never a scenario.
constexpr int maximumMessagesPerPump = 100000;

bool isKeyMessage(std::uint32_t message)
{
    return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_SYSKEYDOWN || message == WM_SYSKEYUP;
}

bool isKeyPress(std::uint32_t message) { return message == WM_KEYDOWN || message == WM_SYSKEYDOWN; }

std::intptr_t asParameter(std::uint32_t flags) { return static_cast<std::intptr_t>(flags); }

// The system's own postings (characters of a translated key, the Menu key's
// context menu) are never refused in a simulation.
void post(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam)
{
    simulatedDesktop.postedMessages.push_back({message, wParam, lParam, 0});
}

int indexOf(const SimulatedWindow& window) { return &window == &simulatedDesktop.windows[0] ? 0 : 1; }

// The window's procedure, with the system's default handling of the keys
// that open the context menu; for messages sent to it and dispatched alike.
std::intptr_t receive(SimulatedWindow& window, const DeliveredMessage& message)
{
    window.received.push_back(message);
    const unsigned key = static_cast<unsigned>(message.wParam & 0xFF);
    if (message.message >= 2000 && message.message < 3000) {
        return viewEditorMessage(window.view, window.text, message.message, message.wParam, message.lParam);
    }
    switch (message.message) {
    case WM_CHAR:
        if (viewTakesCharacter(window.view, static_cast<char16_t>(message.wParam))) {
            window.text.push_back(static_cast<char16_t>(message.wParam));
        }
        break;
    case WM_KEYDOWN:
        viewKeyPress(window.view, window.text, key, (simulatedKeyboard.keyState[VK_CONTROL] & 0x80) != 0);
        break;
    case WM_CONTEXTMENU:
        ++window.contextMenus;
        break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        // The Menu key's context menu is posted, so it passes the hook first.
        if (key == VK_APPS) post(WM_CONTEXTMENU, static_cast<std::uintptr_t>(indexOf(window)), -1);
        break;
    case WM_SYSKEYDOWN:
        viewKeyPress(window.view, window.text, key, (simulatedKeyboard.keyState[VK_CONTROL] & 0x80) != 0);
        // Shift+F10's is sent straight to the window, past any message hook.
        if (key == VK_F10 && (simulatedKeyboard.keyState[VK_SHIFT] & 0x80)) {
            receive(window, {WM_CONTEXTMENU, static_cast<std::uintptr_t>(indexOf(window)), -1});
        }
        break;
    default:
        break;
    }
    return 0;
}

SimulatedWindow* windowOf(WindowHandle handle)
{
    for (SimulatedWindow& window : simulatedDesktop.windows) {
        if (window.handle() == handle) return &window;
    }
    return nullptr;
}

// A message taken from the queue goes to the window it was posted to (the
// focused one for the system's own), or to a modal dialog of the thread.
void deliver(const DeliveredMessage& message)
{
    if (message.target != nullptr && message.target == deliveryWindowHandle()) {
        if (simulatedDesktop.deliveryArrived == nullptr) return;
        const std::size_t before[2] = {simulatedDesktop.windows[0].text.size(), simulatedDesktop.windows[1].text.size()};
        simulatedDesktop.deliveryArrived();
        std::u16string added;
        for (int i = 0; i < 2; ++i) {
            const std::u16string& text = simulatedDesktop.windows[i].text;
            if (text.size() > before[i]) added += text.substr(before[i]);
        }
        simulatedDesktop.deliveredTexts.push_back(added);
        return;
    }
    if (simulatedDesktop.modalDialog) {
        simulatedDesktop.modalDialog(message);
        return;
    }
    SimulatedWindow* window = message.target != nullptr ? windowOf(message.target) : &focusedWindow();
    if (window != nullptr) receive(*window, message);
}

// sendMessage reaches both windows, as SendMessageW reaches a window of the thread.
void registerWindows()
{
    for (SimulatedWindow& window : simulatedDesktop.windows) {
        registerSimulatedWindow(window.handle(), [&window](std::uint32_t message, std::uintptr_t wParam,
                                                           std::intptr_t lParam) {
            return receive(window, {message, wParam, lParam});
        });
    }
}

const bool windowsRegistered = (registerWindows(), true);

// The message loop's translation: characters are posted for a key press.
void translate(const DeliveredMessage& message)
{
    if (!isKeyPress(message.message)) return;
    const unsigned key = static_cast<unsigned>(message.wParam & 0xFF);
    if (key == VK_PACKET) {
        // The unit stands in the key's high word; its character message carries a repeat count only.
        post(WM_CHAR, (static_cast<std::uint32_t>(message.lParam) >> 16) & 0xFFFF, 1);
        return;
    }
    char16_t buffer[16] = {};
    const int length = translateKey(key, simulatedKeyboard.keyState, buffer, 16);
    if (length < 0) {
        post(WM_DEADCHAR, buffer[0], message.lParam);
        return;
    }
    const std::uint32_t characterMessage = message.message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    for (int i = 0; i < length; ++i) post(characterMessage, buffer[i], message.lParam);
}

// Takes one message: the key state follows a key message, the hook sees it,
// and unless consumed it is translated and dispatched.
void takeMessage(DeliveredMessage message)
{
    simulatedDesktop.currentExtraInfo = message.extraInfo;
    if (isKeyMessage(message.message) && (message.wParam & 0xFF) != VK_PACKET) {
        const auto flags = static_cast<std::uint32_t>(message.lParam);
        applyKeyToThreadState(static_cast<unsigned>(message.wParam), (flags >> 16) & 0xFF,
                              (flags & keyFlagExtended) != 0, isKeyPress(message.message));
    }
    HookMessage hooked{message.message, message.wParam, message.lParam};
    bool passed = true;
    if (simulatedDesktop.hook != nullptr) {
        const std::uint64_t callsBefore = nextHookCalls;
        simulatedDesktop.hook(HC_ACTION, PM_REMOVE, hooked);
        passed = nextHookCalls != callsBefore;
        simulatedDesktop.hookLog.push_back({message, passed});
    }
    if (hooked.message == WM_NULL) return;
    const DeliveredMessage taken{hooked.message, hooked.wParam, hooked.lParam, 0, message.target};
    translate(taken);
    deliver(taken);
}

} // namespace

std::vector<std::uintptr_t> SimulatedWindow::keyPresses() const
{
    std::vector<std::uintptr_t> keys;
    for (const auto& message : received) {
        if (isKeyPress(message.message)) keys.push_back(message.wParam);
    }
    return keys;
}

std::vector<std::uintptr_t> SimulatedWindow::keyReleases() const
{
    std::vector<std::uintptr_t> keys;
    for (const auto& message : received) {
        if (message.message == WM_KEYUP || message.message == WM_SYSKEYUP) keys.push_back(message.wParam);
    }
    return keys;
}

void resetSimulatedDesktop(SimulatedLayout layout)
{
    simulatedDesktop = SimulatedDesktop{};
    resetSimulatedKeyboard(layout);
    nextHookCalls = 0;
    static_cast<void>(windowsRegistered);
    registerWindows();
}

void moveFocus(int window)
{
    const WindowHandle before = simulatedDesktop.nothingFocused ? nullptr : focusedWindow().handle();
    simulatedDesktop.nothingFocused = window < 0;
    if (window >= 0) simulatedDesktop.focusedWindow = window;
    const WindowHandle after = simulatedDesktop.nothingFocused ? nullptr : focusedWindow().handle();
    if (before != after && sequenceTipRecord.shown && sequenceTipRecord.view == before) hideSequenceTip();
}

void queueKeyEvent(const SimulatedKey& key, bool down, std::uintptr_t extraInfo)
{
    const unsigned virtualKey = key.virtualKey & 0xFF;
    const bool wasDown = applyKeyToDesktopState(virtualKey, down);
    const bool altDown = (simulatedKeyboard.desktopState[VK_MENU] & 0x80) != 0;
    const bool controlDown = (simulatedKeyboard.desktopState[VK_CONTROL] & 0x80) != 0;

    std::uint32_t flags = 1 | ((key.scanCode & 0xFF) << 16);
    if (key.extended) flags |= keyFlagExtended;
    if (altDown) flags |= keyFlagAltDown;
    if (!down || wasDown) flags |= keyFlagWasDown;
    if (!down) flags |= keyFlagReleased;
    // Keys held with Alt (and not Ctrl), and F10, are system keys.
    const bool systemKey = (altDown && !controlDown) || virtualKey == VK_F10;
    const std::uint32_t message = down ? (systemKey ? WM_SYSKEYDOWN : WM_KEYDOWN) : (systemKey ? WM_SYSKEYUP : WM_KEYUP);
    simulatedDesktop.input.push_back({message, virtualKey, asParameter(flags), extraInfo});
}

void queueUnicodeEvent(char16_t unit, bool down, std::uintptr_t extraInfo)
{
    // The unit stands where a key's scan code would, in the high word.
    const std::uint32_t flags = 1 | (static_cast<std::uint32_t>(unit) << 16);
    simulatedDesktop.input.push_back({down ? WM_KEYDOWN : WM_KEYUP, VK_PACKET, asParameter(flags), extraInfo});
}

bool postMessage(WindowHandle target, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam)
{
    if (simulatedDesktop.postedMessages.size() >= simulatedDesktop.postedMessageLimit) return false;
    simulatedDesktop.postedMessages.push_back({message, wParam, lParam, 0, target});
    return true;
}

bool postMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam)
{
    return postMessage(focusedWindow().handle(), message, wParam, lParam);
}

WindowHandle deliveryWindowHandle()
{
    static const char deliveryWindow = 0;
    return const_cast<char*>(&deliveryWindow);
}

void pumpMessages()
{
    for (int taken = 0; taken < maximumMessagesPerPump; ++taken) {
        auto& queue = !simulatedDesktop.postedMessages.empty() ? simulatedDesktop.postedMessages : simulatedDesktop.input;
        if (queue.empty()) return;
        const DeliveredMessage message = queue.front();
        queue.pop_front();
        takeMessage(message);
    }
    throw std::runtime_error("simulated desktop: the message queue never empties");
}

std::vector<std::u16string> takePostedTexts()
{
    for (int taken = 0; taken < maximumMessagesPerPump && !simulatedDesktop.postedMessages.empty(); ++taken) {
        const DeliveredMessage message = simulatedDesktop.postedMessages.front();
        simulatedDesktop.postedMessages.pop_front();
        takeMessage(message);
    }
    std::vector<std::u16string> texts;
    texts.swap(simulatedDesktop.deliveredTexts);
    return texts;
}

void peekMessage()
{
    auto& queue = !simulatedDesktop.postedMessages.empty() ? simulatedDesktop.postedMessages : simulatedDesktop.input;
    if (queue.empty() || simulatedDesktop.hook == nullptr) return;
    const DeliveredMessage& message = queue.front();
    HookMessage hooked{message.message, message.wParam, message.lParam};
    simulatedDesktop.hook(HC_ACTION, 0, hooked);
}

void pressKey(const SimulatedKey& key)
{
    queueKeyEvent(key, true);
    pumpMessages();
}

void releaseKey(const SimulatedKey& key)
{
    queueKeyEvent(key, false);
    pumpMessages();
}

void tapKey(const SimulatedKey& key)
{
    pressKey(key);
    releaseKey(key);
}

void holdKey(const SimulatedKey& key, int repeats)
{
    pressKey(key);
    for (int i = 0; i < repeats; ++i) pressKey(key);
}

void typeKeys(std::u16string_view characters)
{
    for (const char16_t character : characters) {
        SimulatedKey key;
        bool shift = false;
        if (!keyForCharacter(character, key, shift)) {
            throw std::invalid_argument("simulated desktop: no key types this character");
        }
        if (shift) pressKey(VK_SHIFT);
        tapKey(key);
        if (shift) releaseKey(VK_SHIFT);
    }
}
