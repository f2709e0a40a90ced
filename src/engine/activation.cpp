#include "engine/activation.h"

#include "host/menu_table.h"
#include "settings/settings.h"
#include "ui/glyphon_key_dialog.h"

MessageHookHandle keyboardHook = nullptr;

void toggleActivation()
{
    // Switching on without a key asks for one; the dialog's OK switches on.
    if (!glyphonEnabled.get() && (glyphonKey.get() & 0xFF) == 0) {
        showGlyphonKeyDialog();
        return;
    }
    // The hook's presence decides, not the setting: they differ after a
    // start whose definitions did not load.
    if (keyboardHook != nullptr) {
        removeMessageHook(keyboardHook);
        keyboardHook = nullptr;
    } else {
        keyboardHook = installMessageHook();
    }
    glyphonEnabled.set(keyboardHook != nullptr);
    setMenuItemCheck(menuEnabledItem, glyphonEnabled.get());
}

void resetActivation()
{
    if (keyboardHook != nullptr) {
        removeMessageHook(keyboardHook);
        keyboardHook = nullptr;
    }
}
