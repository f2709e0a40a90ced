#include "view_window.h"

#include <stdexcept>

#include "definitions/utf8.h"
#include "host/editor_messages.h"
#include "platform/win32/wide_text.h"

namespace {

const wchar_t viewClass[] = L"GlyphonTestHostView";

void registerViewClass(WNDPROC procedure)
{
    static const bool registered = [procedure] {
        WNDCLASSW windowClass = {};
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_IBEAM);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        windowClass.lpszClassName = viewClass;
        return RegisterClassW(&windowClass) != 0;
    }();
    if (!registered) {
        throw std::runtime_error("cannot register the test host's view class");
    }
}

bool isKeyMessage(UINT message)
{
    switch (message) {
    case WM_KEYDOWN: case WM_KEYUP: case WM_SYSKEYDOWN: case WM_SYSKEYUP: case WM_CHAR: case WM_SYSCHAR:
        return true;
    default:
        return false;
    }
}

} // namespace

ViewWindow::ViewWindow(HWND parent, int index, RECT place, HostDouble& documents, EditingViews& editing)
    : documents(documents), editing(editing), viewIndex(index)
{
    registerViewClass(ownedWindowProcedure<ViewWindow>);
    window = CreateWindowExW(WS_EX_CLIENTEDGE, viewClass, index == 0 ? L"main view" : L"second view",
                             WS_CHILD | WS_VISIBLE | WS_TABSTOP, place.left, place.top, place.right - place.left,
                             place.bottom - place.top, parent, nullptr, GetModuleHandleW(nullptr), this);
    if (window == nullptr) {
        throw std::runtime_error("cannot create a test host view");
    }
}

ViewWindow::~ViewWindow()
{
    if (IsWindow(window)) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        DestroyWindow(window);
    }
}

std::string ViewWindow::text() const { return editing.text(viewIndex); }

std::string* ViewWindow::document() { return &editing.shownText(viewIndex); }

void ViewWindow::setText(const std::string& text)
{
    if (std::string* shown = document()) *shown = text;
    InvalidateRect(window, nullptr, TRUE);
}

std::wstring ViewWindow::wideText() const
{
    return wide(utf8ToUtf16(text()));
}

std::vector<WPARAM> ViewWindow::keyPresses() const
{
    std::vector<WPARAM> presses;
    for (const KeyMessage& key : keyMessages) {
        if (key.message == WM_KEYDOWN || key.message == WM_SYSKEYDOWN) presses.push_back(key.wParam);
    }
    return presses;
}

void ViewWindow::clearRecords()
{
    keyMessages.clear();
    editorMessages.clear();
    lostFocus = false;
    InvalidateRect(window, nullptr, TRUE);
}

void ViewWindow::append(const std::u16string& units)
{
    std::string* shown = document();
    if (shown == nullptr || units.empty()) return;
    for (const char16_t unit : units) {
        // A high surrogate waits for its partner.
        if (isHighSurrogate(unit)) {
            pendingHigh = unit;
        } else if (isLowSurrogate(unit) && pendingHigh != 0) {
            appendUtf8(*shown, surrogatePairCodePoint(pendingHigh, unit));
            pendingHigh = 0;
        } else {
            appendUtf8(*shown, unit);
        }
    }
    InvalidateRect(window, nullptr, TRUE);
}

LRESULT ViewWindow::receive(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (isKeyMessage(message)) {
        keyMessages.push_back({message, wParam, lParam});
    }
    if (message >= 2000 && message < 3000) {
        editorMessages.push_back(message);
    }
    if (message == SCI_GETDIRECTSTATUSFUNCTION && !offersDirectStatusFunction) {
        return 0;
    }
    if (message >= 2000 && message < 3000) {
        std::u16string added;
        const std::intptr_t answer = viewEditorMessage(model, added, message, wParam, lParam);
        if (!added.empty()) {
            append(added);
            return answer;
        }
        return answer != 0 ? answer : editing.receive(viewIndex, message, wParam, lParam);
    }
    switch (message) {
    case WM_GETDLGCODE:
        return DLGC_WANTALLKEYS | DLGC_WANTCHARS;
    case WM_LBUTTONDOWN:
        SetFocus(window);
        return 0;
    case WM_KILLFOCUS:
        lostFocus = true;
        return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
        std::u16string added;
        viewKeyPress(model, added, static_cast<unsigned>(wParam & 0xFF), GetKeyState(VK_CONTROL) < 0);
        append(added);
        return message == WM_KEYDOWN ? 0 : DefWindowProcW(window, message, wParam, lParam);
    }
    case WM_CHAR: {
        // Typed characters go in at the end of the document, as the view takes them.
        const auto unit = static_cast<char16_t>(wParam);
        if (viewTakesCharacter(model, unit)) append(std::u16string(1, unit));
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC context = BeginPaint(window, &paint);
        const std::wstring shown = wideText();
        RECT area;
        GetClientRect(window, &area);
        DrawTextW(context, shown.c_str(), static_cast<int>(shown.size()), &area, DT_LEFT | DT_TOP | DT_WORDBREAK);
        EndPaint(window, &paint);
        return 0;
    }
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}
