#include "engine/key_intake.h"

#include "engine/definitions_walk.h"
#include "engine/delivery_queue.h"
#include "engine/implicit_combiner.h"
#include "engine/input_injection.h"
#include "engine/input_marks.h"
#include "engine/key_codes.h"
#include "engine/key_tokens.h"
#include "engine/keyboard.h"
#include "engine/sequence_display.h"
#include "engine/sequence_editing.h"
#include "engine/sequence_matching.h"
#include "engine/text_output.h"
#include "settings/settings.h"

bool sequenceActive = false;
std::string typedSequence;
std::u16string leftoverText;
bool suppressContextMenu = false;
bool keyDialogOpen = false;

namespace {

// Virtual keys are 0 to 255; bits above them are no part of the key.
unsigned virtualKeyOf(std::uintptr_t wParam)
{
    return static_cast<unsigned>(wParam & 0xFF);
}

// The key message in the encoding of the Glyphon key setting.
std::uint64_t eventKeyCode(unsigned virtualKey, std::uint32_t keyFlags)
{
    return hotkeyCode(virtualKey, getKeyState(static_cast<int>(VK_SHIFT)) < 0,
                      getKeyState(static_cast<int>(VK_CONTROL)) < 0, keyFlags);
}

std::intptr_t consume(HookMessage& message)
{
    message.message = WM_NULL;
    return 0;
}

} // namespace

void abandonSequence() noexcept
{
    sequenceActive = false;
    try {
        resetSequence();
        closeSequenceDisplay();
    } catch (...) {
    }
}

void resetEngine()
{
    sequenceActive = false;
    resetSequence();
    suppressContextMenu = false;
    keyDialogOpen = false;
    deadKeyPending = false;
    resetTextDelivery();
}

bool pressGlyphonKey(bool autoRepeat)
{
    // The system switches a lock key when it goes down, never while it is
    // held: an auto-repeat leaves nothing to switch back.
    if (!sequenceActive) {
        sequenceActive = true;
        resetSequence();
        // Keys the window took since the last sequence used up any dead key.
        deadKeyPending = false;
        if (!autoRepeat) restoreLockKey(0);
        return true;
    }
    if (typedSequence.empty()) {
        // Pressed twice in a row: the key keeps its own function.
        sequenceActive = false;
        return false;
    }
    // Writes out the unfinished sequence; a new, empty one begins at once.
    if (!autoRepeat) restoreLockKey(0);
    sendText(fallbackText());
    resetSequence();
    return true;
}

bool releaseGlyphonKey()
{
    if (sequenceActive) {
        return true;
    }
    if (typedSequence.empty()) {
        return false;
    }
    resetSequence();
    return true;
}

namespace {

// Carries an edit out. The key's token is made and dropped first, so that a
// dead key stored before it is used up; Backspace right after a dead key
// takes back only the dead key.
void editSequence(SequenceEdit edit, unsigned virtualKey, std::uint32_t keyFlags)
{
    const bool afterDeadKey = deadKeyPending;
    (void)makeToken(virtualKey, keyFlags);
    if (edit == SequenceEdit::abandon) {
        sequenceActive = false;
        resetSequence();
        return;
    }
    if (afterDeadKey) {
        deadKeyPending = false;
        return;
    }
    takeBackToken();
}

} // namespace

bool dispatchKey(std::uintptr_t virtualKey, std::uint32_t keyFlags)
{
    const unsigned key = virtualKeyOf(virtualKey);
    const std::uint64_t code = eventKeyCode(key, keyFlags);
    const bool isGlyphonKey = code == glyphonKey.get();
    const bool isRelease = (keyFlags & keyFlagReleased) != 0;

    if (!sequenceActive && !isGlyphonKey) {
        return false;
    }
    if (isGlyphonKey) {
        return isRelease ? releaseGlyphonKey() : pressGlyphonKey((keyFlags & keyFlagWasDown) != 0);
    }
    // Only the first press of a key feeds the sequence; releases and
    // auto-repeats are consumed without effect.
    if ((keyFlags & (keyFlagWasDown | keyFlagReleased)) == 0) {
        const SequenceEdit edit = sequenceEditOf(code, glyphonKey.get());
        if (edit != SequenceEdit::none) {
            editSequence(edit, key, keyFlags);
        } else {
            processKey(key, keyFlags);
        }
    }
    return true;
}

std::intptr_t keyboardMessageHook(int code, std::uintptr_t removalFlag, HookMessage& message)
{
    // Messages only peeked at, not removed, are never examined.
    if (code != HC_ACTION || removalFlag != PM_REMOVE) {
        return callNextHook(code, removalFlag, message);
    }
    const unsigned key = virtualKeyOf(message.wParam);
    switch (message.message) {
    case WM_CONTEXTMENU:
        if (sequenceActive || suppressContextMenu) {
            suppressContextMenu = false;
            return consume(message);
        }
        return callNextHook(code, removalFlag, message);
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (sequenceActive && key == VK_APPS) {
            suppressContextMenu = true;
        }
        break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        break;
    default:
        return callNextHook(code, removalFlag, message);
    }
    // The plug-in's own injected keys pass unexamined, the dialog open or not.
    if (const std::optional<OwnInput> own = ownInputOf(messageExtraInfo())) {
        if (*own == OwnInput::lockRestore && (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN)) {
            restoreArrived(key);
        }
        return callNextHook(code, removalFlag, message);
    }
    // While the Glyphon key dialog is open every key passes unexamined, for
    // its hot-key control to see; so do characters injected by other
    // programs (VK_PACKET).
    if (keyDialogOpen || key == VK_PACKET) {
        return callNextHook(code, removalFlag, message);
    }
    const bool consumed = dispatchKey(message.wParam, static_cast<std::uint32_t>(message.lParam));
    updateSequenceDisplay();
    if (consumed) {
        // The Menu key opens its menu when the window sees it released: once
        // that release is consumed, no menu follows, and a later one (the
        // user's own, after the sequence) must not be swallowed in its place.
        if (key == VK_APPS && (message.message == WM_KEYUP || message.message == WM_SYSKEYUP)) {
            suppressContextMenu = false;
        }
        return consume(message);
    }
    if ((glyphonKey.get() & 0xFF) == VK_APPS) {
        suppressContextMenu = false;
    }
    return callNextHook(code, removalFlag, message);
}
