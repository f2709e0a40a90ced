#include "ui/activation_command.h"

#include "engine/activation.h"
#include "ui/glyphon_key_dialog.h"

void toggleActivation()
{
    const ActivationStep step = currentToggleStep();
    if (step == ActivationStep::askForKey) {
        // The dialog's OK switches on.
        showGlyphonKeyDialog();
        return;
    }
    switchActivation(step);
}
