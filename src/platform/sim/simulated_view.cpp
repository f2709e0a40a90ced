#include "platform/sim/simulated_view.h"

#include "engine/key_codes.h"
#include "host/editor_messages.h"

namespace {

constexpr unsigned VK_PRIOR = 0x21;
constexpr unsigned VK_DELETE = 0x2E;

bool isControlCharacter(char16_t unit) { return unit < 0x20 || unit == 0x7F; }

bool keyMapTakes(unsigned virtualKey, bool controlHeld)
{
    switch (virtualKey) {
    case VK_BACK: case VK_TAB: case VK_RETURN: case VK_ESCAPE: case VK_INSERT: case VK_DELETE:
        return true;
    default:
        break;
    }
    if (virtualKey >= VK_PRIOR && virtualKey <= VK_DOWN) return true; // Page Up to the arrows, Home and End among them
    return controlHeld && virtualKey >= 'A' && virtualKey <= 'Z';
}

} // namespace

void viewKeyPress(SimulatedView& view, std::u16string& text, unsigned virtualKey, bool controlHeld)
{
    if (!view.editorView) return;
    view.keyMapTookLastKey = keyMapTakes(virtualKey, controlHeld);
    if (!view.keyMapTookLastKey || controlHeld) return;
    if (virtualKey == VK_RETURN) text += view.lineEnd;
    if (virtualKey == VK_TAB) text += u'\t';
    if (virtualKey == VK_BACK && !text.empty()) text.pop_back();
}

bool viewTakesCharacter(const SimulatedView& view, char16_t unit)
{
    if (!view.editorView || !isControlCharacter(unit)) return true;
    return !view.preventControlCharacters && !view.keyMapTookLastKey;
}

std::intptr_t viewEditorMessage(SimulatedView& view, std::u16string& text, std::uint32_t message,
                                std::uintptr_t wParam, std::intptr_t)
{
    if (!view.editorView) return 0;
    switch (message) {
    case SCI_AUTOCACTIVE:
        return view.autoCompletionOpen ? 1 : 0;
    case SCI_AUTOCCANCEL:
        view.autoCompletionOpen = false;
        return 0;
    case SCI_GETSELECTIONMODE:
        return static_cast<std::intptr_t>(view.selectionMode);
    case SCI_SETSELECTIONMODE:
        // As the editor's view does: set by message, a changed mode is sticky.
        view.moveExtendsSelection = !view.moveExtendsSelection || view.selectionMode != wParam;
        view.selectionMode = wParam;
        return 0;
    case SCI_SETMOVEEXTENDSSELECTION:
        view.moveExtendsSelection = wParam != 0;
        return 0;
    case SCI_GETSELECTIONS:
        return static_cast<std::intptr_t>(view.selections.size());
    case SCI_GETSELECTIONNSTART:
        return wParam < view.selections.size() ? view.selections[wParam].first : 0;
    case SCI_GETSELECTIONNEND:
        return wParam < view.selections.size() ? view.selections[wParam].second : 0;
    case SCI_LINEFROMPOSITION:
        return static_cast<std::intptr_t>(wParam) / positionsPerLine;
    case SCI_REPLACESEL: {
        // The selections' text goes, and one caret stays where the main one began.
        const std::intptr_t start = view.selections.empty() ? 0 : view.selections.front().first;
        view.selections = {{start, start}};
        return 0;
    }
    case SCI_NEWLINE:
        text += view.lineEnd;
        return 0;
    case SCI_TAB:
        text += u'\t';
        return 0;
    default:
        return 0;
    }
}
