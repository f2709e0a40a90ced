// Screenshots of the real Glyphon.dll's dialogs in the test host, for a
// person to look at: run by take-screenshots.sh inside a Wine virtual desktop
// on Xvfb. When a dialog has appeared, the scripted user's reply redraws it,
// leaves a marker NAME.ready in bin/screenshots and waits until the script
// has taken the picture (NAME.taken), then closes the dialog.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>

#include "glyphon_in_host.h"
#include "support/scripted_user_scope.h"
#include "ui/about_dialog.h"

namespace {

std::filesystem::path screenshotFolder() { return programFolder() / L"screenshots"; }

BOOL CALLBACK redraw(HWND window, LPARAM)
{
    if (IsWindowVisible(window)) {
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    return TRUE;
}

// Takes the thread's messages for a while: the dialogs lay themselves out,
// and what they paint reaches the X server only from inside the message loop.
void pumpFor(DWORD milliseconds)
{
    for (const DWORD start = GetTickCount(); GetTickCount() - start < milliseconds;) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        Sleep(10);
    }
}

// Called from the scripted user's reply, while the dialog is on the screen.
void takeScreenshot(const std::wstring& name)
{
    // A task dialog lays itself out after it has been announced: let it finish
    // (the scripted user's timer does not run inside itself meanwhile).
    pumpFor(400);
    EnumThreadWindows(GetCurrentThreadId(), redraw, 0);
    GdiFlush();
    // The last controls painted are on the screen only once the loop has run again.
    pumpFor(300);
    const std::filesystem::path taken = screenshotFolder() / (name + L".taken");
    { std::ofstream ready(screenshotFolder() / (name + L".ready")); }
    for (int wait = 0; wait < 200 && !std::filesystem::exists(taken); ++wait) Sleep(50);
    EXPECT_TRUE(std::filesystem::exists(taken)) << "no screenshot of " << std::filesystem::path(name);
}

class GlyphonScreenshots : public GlyphonInHost {
protected:
    void SetUp() override
    {
        GlyphonInHost::SetUp();
        start();
    }
    void TearDown() override { EXPECT_TRUE(scriptedUser.surprises.empty()) << scriptedUser.surprises.front(); }
    ScriptedUserScope user;
};

TEST_F(GlyphonScreenshots, KeyDialog)
{
    scriptedUser.keyDialogs.answerWith([](const KeyDialogRequest&) {
        takeScreenshot(L"glyphon-key-dialog");
        return KeyDialogReply{{}, KeyDialogButton::cancel};
    });
    testHost.runMenuCommand(menuGlyphonKeyItem);
    EXPECT_EQ(scriptedUser.keyDialogs.shown.size(), 1u);
}

TEST_F(GlyphonScreenshots, UserDefinitionsChooser)
{
    scriptedUser.fileChoosers.answerWith([](const FileChooserRequest&) {
        takeScreenshot(L"user-definitions-chooser");
        return FileChooserReply{{cancelStep()}};
    });
    testHost.runMenuCommand(menuUserDefinitionsFileItem);
    EXPECT_EQ(scriptedUser.fileChoosers.shown.size(), 1u);
}

TEST_F(GlyphonScreenshots, AdoptionQuestion)
{
    testHost.runMenuCommand(menuNewUserDefinitionsFileItem);
    scriptedUser.taskDialogs.answerWith([](const TaskDialogRequest&) {
        takeScreenshot(L"adoption-question");
        return TaskDialogAnswer::no;
    });
    ASSERT_TRUE(testHost.saveAs(testHost.answers.currentBufferId(), testHost.folder().hostPath(u"mine.jsonc")));
    EXPECT_EQ(scriptedUser.taskDialogs.shown.size(), 1u);
}

TEST_F(GlyphonScreenshots, AboutDialog)
{
    scriptedUser.aboutDialogs.answerWith([](const AboutDialogRequest&) {
        takeScreenshot(L"about-dialog");
        return AboutDialogReply::ok;
    });
    testHost.runMenuCommand(menuHelpAboutItem);
    EXPECT_EQ(scriptedUser.aboutDialogs.shown.size(), 1u);
}

} // namespace
