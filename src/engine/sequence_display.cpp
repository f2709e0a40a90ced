#include "engine/sequence_display.h"

#include "engine/delivery_window.h"
#include "engine/key_intake.h"
#include "engine/sequence_matching.h"
#include "engine/sequence_notation.h"
#include "engine/sequence_tip.h"
#include "host/host_context.h"
#include "settings/settings.h"

namespace {

bool tipShown = false;

} // namespace

std::u16string sequenceDisplayText()
{
    const KeptTokens kept = keptTokens();
    std::u16string text;
    std::size_t start = 0;
    for (const std::size_t end : kept.ends) {
        appendTokenAsShown(text, std::u16string_view(kept.texts).substr(start, end - start));
        start = end;
    }
    return text + u" \u2192 " + fallbackText();
}

void updateSequenceDisplay()
{
    if (!showSequences.get()) {
        if (tipShown) {
            hideSequenceTip();
            tipShown = false;
        }
        return;
    }
    const WindowHandle focus = keyboardFocus();
    const bool inView = focus != nullptr && (focus == host.mainView || focus == host.secondView);
    if (sequenceActive && !typedSequence.empty() && inView) {
        showSequenceTip(focus, sequenceDisplayText());
        tipShown = true;
    } else if (tipShown) {
        hideSequenceTip();
        tipShown = false;
    }
}
