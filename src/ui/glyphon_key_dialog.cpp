#include "ui/glyphon_key_dialog.h"

#include "engine/activation.h"
#include "engine/key_intake.h"
#include "settings/settings.h"
#include "ui/failure_message.h"
#include "ui/key_dialog_window.h"

namespace {

// keyDialogOpen holds for the whole run, however it ends.
class KeyDialogOpenScope {
public:
    KeyDialogOpenScope() { keyDialogOpen = true; }
    ~KeyDialogOpenScope() { keyDialogOpen = false; }
    KeyDialogOpenScope(const KeyDialogOpenScope&) = delete;
    KeyDialogOpenScope& operator=(const KeyDialogOpenScope&) = delete;
};

} // namespace

KeyDialogCommand keyDialogCommand(std::uintptr_t wParam)
{
    switch (wParam & 0xFFFF) {
    case 1:
        return KeyDialogCommand::accept;
    case 2:
        return KeyDialogCommand::cancel;
    default:
        return KeyDialogCommand::notHandled;
    }
}

std::uintptr_t keyDialogInitialCode()
{
    return static_cast<std::uintptr_t>(glyphonKey.get());
}

void acceptGlyphonKey(std::intptr_t hotkeyAnswer)
{
    glyphonKey.set(static_cast<std::uint64_t>(hotkeyAnswer) & 0xFFFF);
}

void applyKeyDialogResult(int result)
{
    if (result != keyDialogOk) return;
    if ((glyphonKey.get() & 0xFF) == 0) {
        // No key: off, also when the setting was on without a hook (the
        // definitions did not load at start-up), where a switch would install one.
        if (keyboardHook != nullptr || glyphonEnabled.get()) switchActivationOff();
        return;
    }
    if (!glyphonEnabled.get()) {
        toggleActivation();
    }
}

void showGlyphonKeyDialog()
{
    const KeyDialogOpenScope open;
    const KeyDialogOutcome outcome = runGlyphonKeyDialog();
    if (outcome.failure) {
        showFailureMessage(exceptionText(outcome.failure));
        return;
    }
    applyKeyDialogResult(outcome.result);
}
