#include "platform/sim/editing_views.h"

#include <algorithm>
#include <cstring>

#include "host/editor_messages.h"

namespace {

bool isError(int status) { return status > SC_STATUS_OK && status < SC_STATUS_WARN_START; }

// SCI_REPLACETARGET: a length of -1 means a zero-terminated text.
std::string replacementText(std::uintptr_t length, std::intptr_t address)
{
    if (address == 0) {
        return {};
    }
    const char* text = reinterpret_cast<const char*>(address);
    if (length == static_cast<std::uintptr_t>(-1)) {
        return std::string(text);
    }
    return std::string(text, static_cast<std::size_t>(length));
}

} // namespace

EditingViews::EditingViews(HostDouble& documents) : documents(documents)
{
    for (int index = 0; index < 2; ++index) {
        views[index].owner = this;
        views[index].index = index;
    }
}

std::intptr_t EditingViews::receive(int view, std::uint32_t message, std::uintptr_t, std::intptr_t)
{
    switch (message) {
    case SCI_GETDIRECTPOINTER:
        return directPointer(view);
    case SCI_GETDIRECTSTATUSFUNCTION:
        return reinterpret_cast<std::intptr_t>(&EditingViews::directStatusFunction);
    case SCI_GETREADONLY: {
        // The editor's view is read-only while it shows a read-only document.
        const HostDouble::Buffer* shown = documents.buffer(documents.activeBuffer(view));
        return shown != nullptr && shown->readOnly ? 1 : 0;
    }
    default:
        return 0;
    }
}

std::intptr_t EditingViews::directPointer(int view) const { return reinterpret_cast<std::intptr_t>(&views[view]); }

std::intptr_t EditingViews::directStatusFunction(std::intptr_t pointer, std::uint32_t message, std::uintptr_t wParam,
                                                 std::intptr_t lParam, int* status)
{
    if (pointer == 0) {
        if (status != nullptr) {
            *status = SC_STATUS_FAILURE;
        }
        return 0;
    }
    View& view = *reinterpret_cast<View*>(pointer);
    return view.owner->directCall(view, message, wParam, lParam, status);
}

void EditingViews::forceStatus(int status, std::size_t fromCall)
{
    forced = status;
    forcedFrom = fromCall;
}

std::string EditingViews::text(int view) const
{
    const HostDouble::Buffer* shown = documents.buffer(documents.activeBuffer(view));
    return shown != nullptr ? shown->text : views[view].unlisted;
}

std::string& EditingViews::viewDocument(View& view)
{
    HostDouble::Buffer* shown = documents.buffer(documents.activeBuffer(view.index));
    return shown != nullptr ? shown->text : view.unlisted;
}

std::intptr_t EditingViews::directCall(View& view, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam,
                                       int* status)
{
    DirectCall call{view.index, message, wParam, lParam, {}, 0};
    const bool forcedNow = forced.has_value() && calls.size() + 1 >= forcedFrom;
    const bool fails = forcedNow && isError(*forced);
    std::intptr_t result = 0;
    std::string& text = viewDocument(view);
    switch (message) {
    case SCI_SETSTATUS:
        if (!fails) {
            view.status = static_cast<int>(wParam);
        }
        break;
    case SCI_SETTARGETRANGE:
        if (!fails) {
            view.targetStart = std::min(static_cast<std::size_t>(wParam), text.size());
            view.targetEnd = std::min(static_cast<std::size_t>(lParam), text.size());
        }
        break;
    case SCI_REPLACETARGET: {
        call.text = replacementText(wParam, lParam);
        if (!fails) {
            const std::size_t start = std::min({view.targetStart, view.targetEnd, text.size()});
            const std::size_t end = std::min(std::max(view.targetStart, view.targetEnd), text.size());
            text.replace(start, end - start, call.text);
            view.targetStart = start;
            view.targetEnd = start + call.text.size();
            result = static_cast<std::intptr_t>(call.text.size());
        }
        break;
    }
    case SCI_GETCODEPAGE:
        result = view.codePage;
        break;
    case SCI_GETMAINSELECTION:
        break;
    case SCI_GETSELECTIONNCARET:
        result = static_cast<std::intptr_t>(std::min(view.caret, text.size()));
        break;
    case SCI_GETSELECTIONNSTART:
        result = static_cast<std::intptr_t>(std::min({view.anchor, view.caret, text.size()}));
        break;
    case SCI_GETSELECTIONNEND:
        result = static_cast<std::intptr_t>(std::min(std::max(view.anchor, view.caret), text.size()));
        break;
    case SCI_GETLENGTH:
        result = static_cast<std::intptr_t>(text.size());
        break;
    case SCI_GETCHARAT:
        // The byte as a signed char, 0 outside the document.
        result = wParam < text.size() ? static_cast<signed char>(text[wParam]) : 0;
        break;
    default:
        break;
    }
    call.status = forcedNow ? *forced : view.status;
    calls.push_back(call);
    if (status != nullptr) {
        *status = call.status;
    }
    return result;
}
