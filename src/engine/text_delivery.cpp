#include "engine/text_delivery.h"

#include <cstddef>
#include <cstdint>

#include "engine/key_codes.h"
#include "host/editor_messages.h"
#include "host/host_context.h"
#include "host/send_message.h"

namespace {

bool isEditorView(WindowHandle window)
{
    return window != nullptr && (window == host.mainView || window == host.secondView);
}

std::intptr_t ask(WindowHandle view, std::uint32_t message, std::uintptr_t wParam = 0, std::intptr_t lParam = 0)
{
    return sendMessage(view, message, wParam, lParam);
}

void closeAutoCompletion(WindowHandle view)
{
    if (ask(view, SCI_AUTOCACTIVE) != 0) ask(view, SCI_AUTOCCANCEL);
}

bool selectionSpansLines(WindowHandle view)
{
    const std::intptr_t ranges = ask(view, SCI_GETSELECTIONS);
    for (std::intptr_t range = 0; range < ranges; ++range) {
        const auto index = static_cast<std::uintptr_t>(range);
        const std::intptr_t start = ask(view, SCI_GETSELECTIONNSTART, index);
        const std::intptr_t end = ask(view, SCI_GETSELECTIONNEND, index);
        if (ask(view, SCI_LINEFROMPOSITION, static_cast<std::uintptr_t>(start)) !=
            ask(view, SCI_LINEFROMPOSITION, static_cast<std::uintptr_t>(end))) {
            return true;
        }
    }
    return false;
}

void lineBreak(WindowHandle view)
{
    closeAutoCompletion(view);
    const auto mode = static_cast<std::uintptr_t>(ask(view, SCI_GETSELECTIONMODE));
    if (mode == SC_SEL_RECTANGLE || mode == SC_SEL_THIN) {
        ask(view, SCI_SETSELECTIONMODE, SC_SEL_STREAM);
        // Set by message, the mode is sticky: the arrows would select from
        // then on, which Enter in the editor never makes them do.
        ask(view, SCI_SETMOVEEXTENDSSELECTION, 0);
    }
    ask(view, SCI_NEWLINE);
}

void tab(WindowHandle view)
{
    closeAutoCompletion(view);
    static const char nothing[] = "";
    if (selectionSpansLines(view)) ask(view, SCI_REPLACESEL, 0, reinterpret_cast<std::intptr_t>(nothing));
    ask(view, SCI_TAB);
}

void character(WindowHandle window, char16_t unit)
{
    sendMessage(window, WM_CHAR, unit, 1);
}

} // namespace

void deliverText(WindowHandle target, std::u16string_view text)
{
    if (!isEditorView(target)) {
        for (const char16_t unit : text) character(target, unit);
        return;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        switch (text[i]) {
        case u'\r':
            if (i + 1 < text.size() && text[i + 1] == u'\n') ++i; // CR LF is one line break
            lineBreak(target);
            break;
        case u'\n':
            lineBreak(target);
            break;
        case u'\t':
            tab(target);
            break;
        default:
            character(target, text[i]);
            break;
        }
    }
}
