#include "ui/glyphon_key_dialog.h"

#include "engine/activation.h"
#include "engine/key_intake.h"
#include "host/host_context.h"
#include "settings/settings.h"
#include "ui/failure_message.h"
#include "ui/key_dialog_window.h"

#include <exception>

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

void applyKeyDialogOutcome(KeyDialogOutcome& outcome)
{
    if (outcome.failure || outcome.result != keyDialogOk) return;
    // Storing the key is the end of OK: a failure there ends the dialog as
    // Cancel, as one inside it does.
    try {
        glyphonKey.set(outcome.code);
    } catch (...) {
        outcome.result = keyDialogCancel;
        outcome.failure = std::current_exception();
        return;
    }
    switchActivation(currentKeyChosenStep());
}

void showGlyphonKeyDialog()
{
    const KeyDialogOpenScope open;
    KeyDialogOutcome outcome = runGlyphonKeyDialog(
        {host.mainWindow, host.moduleInstance, static_cast<std::uintptr_t>(glyphonKey.get())});
    applyKeyDialogOutcome(outcome);
    if (outcome.failure) {
        showFailureMessage(exceptionText(outcome.failure));
    }
}
