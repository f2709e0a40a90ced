// The sequence window on Windows: a borderless pop-up of the plug-in's own
// below the caret of the view, never activated, owned by the editor's main
// window, made on first use and destroyed when hidden. While it shows, a
// subclass of its view watches for the focus leaving it (another window, a
// dialog, another program): the window goes at once, not at the next key.
#include "engine/sequence_tip.h"

#include <windows.h>

#include <commctrl.h>

#include "host/editor_messages.h"

namespace {

constexpr int margin = 4;

const wchar_t className[] = L"GlyphonSequenceTip";
constexpr UINT_PTR watchId = 0x474C5354; // the subclass's own id among the view's
HWND tip = nullptr;
HWND watchedView = nullptr;
std::wstring shownText;

HINSTANCE ownModule()
{
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&ownModule), &module);
    return module;
}

LRESULT CALLBACK tipProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        RECT area;
        GetClientRect(window, &area);
        FillRect(dc, &area, GetSysColorBrush(COLOR_INFOBK));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
        const HGDIOBJ previous = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
        area.left += margin;
        DrawTextW(dc, shownText.c_str(), static_cast<int>(shownText.size()), &area,
                  DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        SelectObject(dc, previous);
        EndPaint(window, &paint);
        return 0;
    }
    if (message == WM_MOUSEACTIVATE) return MA_NOACTIVATE;
    return DefWindowProcW(window, message, wParam, lParam);
}

bool classRegistered()
{
    WNDCLASSW existing;
    if (GetClassInfoW(ownModule(), className, &existing)) return true;
    WNDCLASSW tipClass = {};
    tipClass.lpfnWndProc = tipProcedure;
    tipClass.hInstance = ownModule();
    tipClass.lpszClassName = className;
    tipClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    return RegisterClassW(&tipClass) != 0;
}

SIZE textSize(const std::wstring& text)
{
    SIZE size = {0, 0};
    HDC dc = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    return size;
}

LRESULT CALLBACK viewWatch(HWND view, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message == WM_KILLFOCUS || message == WM_NCDESTROY) hideSequenceTip();
    return DefSubclassProc(view, message, wParam, lParam);
}

void watchView(HWND view)
{
    if (view == watchedView) return;
    if (watchedView != nullptr) RemoveWindowSubclass(watchedView, viewWatch, watchId);
    watchedView = SetWindowSubclass(view, viewWatch, watchId, 0) ? view : nullptr;
}

} // namespace

void showSequenceTip(WindowHandle view, const std::u16string& text)
{
    const HWND viewWindow = static_cast<HWND>(view);
    if (!classRegistered()) return;
    const LRESULT caret = SendMessageW(viewWindow, SCI_GETCURRENTPOS, 0, 0);
    const LRESULT line = SendMessageW(viewWindow, SCI_LINEFROMPOSITION, static_cast<WPARAM>(caret), 0);
    POINT below = {static_cast<LONG>(SendMessageW(viewWindow, SCI_POINTXFROMPOSITION, 0, caret)),
                   static_cast<LONG>(SendMessageW(viewWindow, SCI_POINTYFROMPOSITION, 0, caret) +
                                     SendMessageW(viewWindow, SCI_TEXTHEIGHT, static_cast<WPARAM>(line), 0))};
    ClientToScreen(viewWindow, &below);
    // Assigned in place: the text's storage is kept from key to key.
    shownText.assign(text.begin(), text.end());
    const SIZE size = textSize(shownText);
    const int width = size.cx + 2 * margin + 2;
    const int height = size.cy + 2 * margin;
    if (tip == nullptr) {
        tip = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, className, L"", WS_POPUP | WS_BORDER,
                              below.x, below.y, width, height, GetAncestor(viewWindow, GA_ROOT), nullptr, ownModule(),
                              nullptr);
        if (tip == nullptr) return;
    }
    watchView(viewWindow);
    SetWindowPos(tip, HWND_TOPMOST, below.x, below.y, width, height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    InvalidateRect(tip, nullptr, TRUE);
}

void hideSequenceTip()
{
    if (watchedView != nullptr) {
        RemoveWindowSubclass(watchedView, viewWatch, watchId);
        watchedView = nullptr;
    }
    if (tip != nullptr) {
        DestroyWindow(tip);
        tip = nullptr;
    }
}
