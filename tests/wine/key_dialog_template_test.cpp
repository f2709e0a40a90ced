// Dialog template 102 as the system builds it: caption, size, styles and the
// four controls in tab order with their identifiers, classes, texts, places
// (in dialog units) and styles; present in Glyphon.dll and in the resources
// that the test programs link.
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

INT_PTR CALLBACK plainDialog(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

std::wstring textOf(HWND window)
{
    wchar_t text[512] = {};
    GetWindowTextW(window, text, 512);
    return text;
}

std::wstring classOf(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

struct Control {
    int id;
    const wchar_t* className;
    const wchar_t* text;
    RECT place; // dialog units: x, y, width, height
    DWORD style; // bits that must be set
};

TEST(KeyDialogTemplate, LaysOutTheDialogAndItsControls)
{
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_HOTKEY_CLASS};
    ASSERT_TRUE(InitCommonControlsEx(&classes));
    HWND dialog = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(102), nullptr, plainDialog, 0);
    ASSERT_NE(dialog, nullptr) << "error " << GetLastError();
    EXPECT_EQ(textOf(dialog), L"Glyphon key");
    const DWORD style = static_cast<DWORD>(GetWindowLongW(dialog, GWL_STYLE));
    EXPECT_EQ(style & (WS_POPUP | WS_CAPTION | WS_SYSMENU), static_cast<DWORD>(WS_POPUP | WS_CAPTION | WS_SYSMENU));
    EXPECT_NE(GetWindowLongW(dialog, GWL_EXSTYLE) & WS_EX_WINDOWEDGE, 0);

    RECT size{0, 0, 203, 101};
    ASSERT_TRUE(MapDialogRect(dialog, &size));
    RECT client{};
    GetClientRect(dialog, &client);
    EXPECT_EQ(client.right, size.right);
    EXPECT_EQ(client.bottom, size.bottom);

    const Control controls[] = {
        {0xFFFF, L"Static",
         L"Type the key or key combination you want to use to begin a Glyphon sequence. You can use almost any key, "
         L"alone or in combination with Shift, Ctrl and/or Alt.",
         {7, 7, 189, 34}, SS_LEFT | WS_GROUP},
        {1011, L"msctls_hotkey32", L"", {61, 46, 80, 14}, WS_BORDER | WS_TABSTOP},
        {1, L"Button", L"OK", {92, 80, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {2, L"Button", L"Cancel", {146, 80, 50, 14}, WS_TABSTOP},
    };
    HWND child = GetWindow(dialog, GW_CHILD);
    for (const Control& expected : controls) {
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(GetDlgCtrlID(child) & 0xFFFF, expected.id);
        EXPECT_EQ(classOf(child), expected.className);
        EXPECT_EQ(textOf(child), expected.text) << expected.id;
        DWORD childStyle = static_cast<DWORD>(GetWindowLongW(child, GWL_STYLE));
        // The hot-key control turns its border into a client edge when it is made.
        if (GetWindowLongW(child, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) childStyle |= WS_BORDER;
        EXPECT_EQ(childStyle & expected.style, expected.style) << expected.id;
        if (expected.id == 2) {
            EXPECT_EQ(childStyle & BS_TYPEMASK, static_cast<DWORD>(BS_PUSHBUTTON));
        }
        // Position and size convert separately, as the dialog manager does.
        RECT place = expected.place;
        MapDialogRect(dialog, &place);
        RECT actual{};
        GetWindowRect(child, &actual);
        MapWindowPoints(HWND_DESKTOP, dialog, reinterpret_cast<POINT*>(&actual), 2);
        EXPECT_EQ(actual.left, place.left) << expected.id;
        EXPECT_EQ(actual.top, place.top) << expected.id;
        EXPECT_EQ(actual.right - actual.left, place.right) << expected.id;
        EXPECT_EQ(actual.bottom - actual.top, place.bottom) << expected.id;
        child = GetWindow(child, GW_HWNDNEXT);
    }
    EXPECT_EQ(child, nullptr) << "more controls than the template's four";
    DestroyWindow(dialog);
}

TEST(KeyDialogTemplate, IsAResourceOfTheLibrary)
{
    HMODULE library = LoadLibraryExW(L"Glyphon.dll", nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(library, nullptr);
    EXPECT_NE(FindResourceW(library, MAKEINTRESOURCEW(102), MAKEINTRESOURCEW(5)), nullptr); // RT_DIALOG
    FreeLibrary(library);
}

} // namespace
