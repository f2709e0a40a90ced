// The activation context made from Glyphon.dll's own manifest gives the
// common controls version 6: a command link takes a note only inside it.
#include "host/host_context.h"
#include "platform/win32/dialog_activation.h"

#include <commctrl.h>
#include <windows.h>

#include <gtest/gtest.h>

namespace {

// Whether a command-link button made now accepts a note (version 6 only).
bool commandLinkTakesANote()
{
    HWND button = CreateWindowExW(0, L"Button", L"Link", WS_POPUP | BS_COMMANDLINK, 0, 0, 200, 60, nullptr,
                                  nullptr, GetModuleHandleW(nullptr), nullptr);
    if (button == nullptr) {
        return false;
    }
    const bool taken = SendMessageW(button, BCM_SETNOTE, 0, reinterpret_cast<LPARAM>(L"note")) != FALSE;
    DestroyWindow(button);
    return taken;
}

TEST(DialogActivation, TheLibrarysManifestGivesCommonControlsSix)
{
    HMODULE library = LoadLibraryW(L"Glyphon.dll");
    ASSERT_NE(library, nullptr);
    {
        const DialogActivation none; // no context made yet: the process's default
        EXPECT_FALSE(commandLinkTakesANote());
    }
    host.moduleInstance = library; // as the library entry point stores it
    {
        const DialogActivation activation;
        EXPECT_TRUE(commandLinkTakesANote());
    }
    EXPECT_FALSE(commandLinkTakesANote()); // deactivated again
    host = {};
}

} // namespace
