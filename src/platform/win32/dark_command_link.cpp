#include "platform/win32/dark_command_link.h"

#include <commctrl.h>

#include <string>

namespace {

constexpr UINT_PTR darkLinkSubclassId = 0x474C4B; // "GLK"

std::wstring linkText(HWND link)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(link)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(link, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring linkNote(HWND link)
{
    DWORD length = static_cast<DWORD>(SendMessageW(link, BCM_GETNOTELENGTH, 0, 0)) + 1;
    std::wstring note(length, L'\0');
    if (!SendMessageW(link, BCM_GETNOTE, reinterpret_cast<WPARAM>(&length), reinterpret_cast<LPARAM>(note.data()))) {
        return {};
    }
    note.resize(wcsnlen(note.c_str(), note.size()));
    return note;
}

// The arrow the system draws before a command link's text, as three strokes.
void drawArrow(HDC dc, int left, int middle, COLORREF colour)
{
    HPEN pen = CreatePen(PS_SOLID, 2, colour);
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, left, middle, nullptr);
    LineTo(dc, left + 16, middle);
    MoveToEx(dc, left + 9, middle - 7, nullptr);
    LineTo(dc, left + 16, middle);
    LineTo(dc, left + 9, middle + 7);
    SelectObject(dc, old);
    DeleteObject(pen);
}

void paint(HWND link, HDC dc, const DarkModeColours& colours)
{
    // The texts first: making them is all that can fail, before any drawing object exists.
    const std::wstring text = linkText(link);
    const std::wstring note = linkNote(link);
    RECT client;
    GetClientRect(link, &client);
    const bool pressed = (SendMessageW(link, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
    HBRUSH background = CreateSolidBrush(pressed ? colours.hotBackground : colours.background);
    FillRect(dc, &client, background);
    DeleteObject(background);
    if (GetFocus() == link) {
        HBRUSH edge = CreateSolidBrush(colours.hotEdge);
        FrameRect(dc, &client, edge);
        DeleteObject(edge);
    }

    // The text a little larger than the note, as the system draws it.
    HFONT noteFont = reinterpret_cast<HFONT>(SendMessageW(link, WM_GETFONT, 0, 0));
    LOGFONTW description = {};
    GetObjectW(noteFont != nullptr ? static_cast<HGDIOBJ>(noteFont) : GetStockObject(DEFAULT_GUI_FONT), sizeof description,
               &description);
    description.lfHeight = description.lfHeight * 5 / 4;
    HFONT textFont = CreateFontIndirectW(&description);
    SetBkMode(dc, TRANSPARENT);

    HGDIOBJ old = SelectObject(dc, textFont);
    TEXTMETRICW metrics = {};
    GetTextMetricsW(dc, &metrics);
    const int top = client.top + 8;
    drawArrow(dc, client.left + 10, top + metrics.tmHeight / 2, colours.linkText);
    RECT textArea{client.left + 36, top, client.right - 4, top + metrics.tmHeight};
    SetTextColor(dc, colours.text);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &textArea, DT_LEFT | DT_TOP | DT_SINGLELINE);

    SelectObject(dc, noteFont != nullptr ? static_cast<HGDIOBJ>(noteFont) : GetStockObject(DEFAULT_GUI_FONT));
    RECT noteArea{textArea.left, textArea.bottom + 2, client.right - 4, client.bottom - 2};
    SetTextColor(dc, colours.darkerText);
    DrawTextW(dc, note.c_str(), static_cast<int>(note.size()), &noteArea, DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, old);
    DeleteObject(textFont);
}

// Ends the painting BeginPaint began on every way out.
struct Painting {
    explicit Painting(HWND link) : link(link), dc(BeginPaint(link, &painting)) {}
    ~Painting() { EndPaint(link, &painting); }
    Painting(const Painting&) = delete;
    Painting& operator=(const Painting&) = delete;

    HWND link;
    PAINTSTRUCT painting;
    HDC dc;
};

LRESULT darkLinkMessage(HWND link, UINT message, WPARAM wParam, LPARAM lParam, const DarkModeColours& colours)
{
    switch (message) {
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        const Painting painting(link);
        paint(link, painting.dc, colours);
        return 0;
    }
    case WM_PRINTCLIENT:
        paint(link, reinterpret_cast<HDC>(wParam), colours);
        return 0;
    case WM_SETFOCUS: case WM_KILLFOCUS: case BM_SETSTATE: case WM_ENABLE: {
        // The button redraws only parts of itself for these: repaint it whole.
        const LRESULT result = DefSubclassProc(link, message, wParam, lParam);
        InvalidateRect(link, nullptr, TRUE);
        return result;
    }
    default:
        return DefSubclassProc(link, message, wParam, lParam);
    }
}

LRESULT CALLBACK darkLinkProcedure(HWND link, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
{
    const auto* colours = reinterpret_cast<const DarkModeColours*>(data);
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(link, darkLinkProcedure, darkLinkSubclassId);
        delete colours;
        return DefSubclassProc(link, message, wParam, lParam);
    }
    // Called by the system: nothing may unwind into its frames. A link that
    // cannot paint itself (no memory for its text) goes back to the system's
    // drawing for good, which reads in light mode at least.
    try {
        return darkLinkMessage(link, message, wParam, lParam, *colours);
    } catch (...) {
        RemoveWindowSubclass(link, darkLinkProcedure, darkLinkSubclassId);
        delete colours;
        InvalidateRect(link, nullptr, TRUE);
        return DefSubclassProc(link, message, wParam, lParam);
    }
}

} // namespace

void paintCommandLinkDark(HWND link, const DarkModeColours& colours)
{
    if (link == nullptr) return;
    auto* own = new DarkModeColours(colours);
    if (!SetWindowSubclass(link, darkLinkProcedure, darkLinkSubclassId, reinterpret_cast<DWORD_PTR>(own))) {
        delete own;
        return;
    }
    InvalidateRect(link, nullptr, TRUE);
}
