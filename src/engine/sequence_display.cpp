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
// The text shown and what the Glyphon key would type, kept from key to key
// so that showing them allocates nothing once they have grown.
std::u16string shownText;
std::u16string typedNow;

} // namespace

const std::u16string& sequenceDisplayText()
{
    const std::u16string& texts = keptTokenTexts();
    shownText.clear();
    std::size_t start = 0;
    for (const std::size_t end : keptTokenEnds()) {
        appendTokenAsShown(shownText, std::u16string_view(texts).substr(start, end - start));
        start = end;
    }
    shownText += u" \u2192 ";
    typedNow.clear();
    appendFallbackText(typedNow);
    appendTypedTextAsShown(shownText, typedNow);
    return shownText;
}

void closeSequenceDisplay()
{
    if (tipShown) {
        hideSequenceTip();
        tipShown = false;
    }
}

void updateSequenceDisplay()
{
    if (!showSequences.get()) {
        closeSequenceDisplay();
        return;
    }
    const WindowHandle focus = keyboardFocus();
    const bool inView = focus != nullptr && (focus == host.mainView || focus == host.secondView);
    if (sequenceActive && !typedSequence.empty() && inView) {
        showSequenceTip(focus, sequenceDisplayText());
        tipShown = true;
    } else {
        closeSequenceDisplay();
    }
}
