// The file dialog classes on the system's own open dialog: the event sink's
// interfaces and reference count, the construction and its failure, the
// preset folder and name, the file types, the result and the runtime error.
#include "platform/win32/file_dialog_classes.h"
#include "platform/win32/wide_text.h"

#include "platform/sim/scripted_user.h"
#include "support/component_system.h"
#include "support/scripted_user_scope.h"
#include "support/test_folder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The folder the dialog will open in, as a file-system path.
std::wstring folderOf(IFileDialog* dialog)
{
    IShellItem* folder = nullptr;
    if (FAILED(dialog->GetFolder(&folder))) {
        return {};
    }
    PWSTR path = nullptr;
    std::wstring text;
    if (SUCCEEDED(folder->GetDisplayName(SIGDN_FILESYSPATH, &path))) {
        text = path;
        CoTaskMemFree(path);
    }
    folder->Release();
    return text;
}

std::wstring fileNameOf(IFileDialog* dialog)
{
    PWSTR name = nullptr;
    if (FAILED(dialog->GetFileName(&name)) || name == nullptr) {
        return {};
    }
    std::wstring text(name);
    CoTaskMemFree(name);
    return text;
}

TEST(FileDialogBase, AnswersItsTwoInterfacesAndCountsWithoutEverDestroying)
{
    FileDialogBase sink;
    EXPECT_EQ(sink.Release(), 0u); // at 0: stays 0
    EXPECT_EQ(sink.refCount, 0u);

    IFileDialogEvents* events = &sink;
    IFileDialogControlEvents* controlEvents = &sink;
    const struct {
        const IID* iid;
        void* expected;
    } answers[] = {{&IID_IUnknown, events}, {&IID_IFileDialogEvents, events}, {&IID_IFileDialogControlEvents, controlEvents}};
    ULONG count = 0;
    for (const auto& answer : answers) {
        void* object = nullptr;
        EXPECT_EQ(sink.QueryInterface(*answer.iid, &object), S_OK);
        EXPECT_EQ(object, answer.expected);
        EXPECT_EQ(sink.refCount, ++count);
    }
    void* refused = reinterpret_cast<void*>(1);
    EXPECT_EQ(sink.QueryInterface(IID_IFileDialog, &refused), E_NOINTERFACE);
    EXPECT_EQ(refused, nullptr);
    EXPECT_EQ(sink.refCount, count);

    // The second interface forwards to the first's count.
    EXPECT_EQ(controlEvents->AddRef(), count + 1);
    EXPECT_EQ(events->Release(), count);
    for (ULONG left = count; left > 0; --left) {
        EXPECT_EQ(controlEvents->Release(), left - 1);
    }
    EXPECT_EQ(events->Release(), 0u);

    EXPECT_EQ(events->OnFileOk(nullptr), E_NOTIMPL);
    EXPECT_EQ(events->OnFolderChange(nullptr), E_NOTIMPL);
    EXPECT_EQ(events->OnOverwrite(nullptr, nullptr, nullptr), E_NOTIMPL);
    EXPECT_EQ(controlEvents->OnItemSelected(nullptr, 2, 21), E_NOTIMPL);
    EXPECT_EQ(controlEvents->OnControlActivating(nullptr, 2), E_NOTIMPL);
}

TEST(FileDialogBase, FieldsAreInTheirOrder)
{
    const FileDialogBase sink;
    const auto at = [](const void* field) { return reinterpret_cast<std::uintptr_t>(field); };
    EXPECT_LT(at(&sink.dialog), at(&sink.customize));
    EXPECT_LT(at(&sink.customize), at(&sink.cookie));
    EXPECT_LT(at(&sink.cookie), at(&sink.refCount));
    EXPECT_LT(at(&sink.refCount), at(&sink.lastResult));
    EXPECT_EQ(sink.dialog, nullptr);
    EXPECT_EQ(sink.customize, nullptr);
    EXPECT_EQ(sink.cookie, 0u);
}

TEST(FileDialogBase, ThrowIfFailedStoresEveryResultAndThrowsForFailures)
{
    FileDialogBase sink;
    for (const HRESULT success : {S_OK, S_FALSE, static_cast<HRESULT>(0x7FFFFFFF)}) {
        EXPECT_NO_THROW(sink.throwIfFailed(success, "Show"));
        EXPECT_EQ(sink.lastResult, success);
    }
    try {
        sink.throwIfFailed(E_FAIL, "Show");
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "FileDialogBase: Show failed with error code -2147467259.");
    }
    EXPECT_EQ(sink.lastResult, E_FAIL);
}

TEST(OpenDialogBase, WithoutTheComponentSystemTheConstructionThrows)
{
    try {
        OpenDialogBase dialog;
        ADD_FAILURE() << "made a dialog without the component system";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(),
                     "FileDialogBase: CoCreateInstance(FileOpenDialog) failed with error code -2147221008.");
    }
}

class OpenDialog : public testing::Test {
protected:
    ComponentSystemScope components;
    TestFolder folder{u"glyphon-file-dialog \u00E9"};
};

TEST_F(OpenDialog, IsMadeWithItsCustomisationAndTheSinkRegistered)
{
    OpenDialogBase dialog;
    EXPECT_NE(dialog.dialog, nullptr);
    EXPECT_NE(dialog.customize, nullptr);
    EXPECT_NE(dialog.cookie, 0u);
    EXPECT_EQ(dialog.refCount, 1u); // the dialog's reference to its sink
    EXPECT_EQ(dialog.lastResult, S_OK);
    EXPECT_TRUE(dialog.resultPath().empty()); // nothing chosen yet
    EXPECT_TRUE(FAILED(dialog.lastResult));
}

TEST_F(OpenDialog, PresetFileSetsTheFolderAndTheName)
{
    folder.makeFolder(u"Defs");
    const std::u16string defs = folder.hostPath(u"Defs");
    const std::u16string gone = folder.hostPath(u"Gone\\user.jsonc");
    std::u16string tooLong = folder.hostPath() + u"\\";
    tooLong.append(32767 - tooLong.size() - 10, u'a');
    tooLong += u"\\user.json";
    ASSERT_EQ(tooLong.size(), 32767u);

    constexpr HRESULT anyFailure = static_cast<HRESULT>(0xFFFFFFFFu); // a failure, whichever
    const struct {
        std::u16string path;
        bool result;
        HRESULT lastResult;
        std::u16string folder; // empty: the dialog's default
        std::u16string name;
    } cases[] = {
        {defs + u"\\user.jsonc", true, S_OK, defs, u"user.jsonc"},
        {defs + u"\\", true, S_OK, defs, u""},
        {u"user.jsonc", true, S_OK, u"", u"user.jsonc"},
        {u"", true, S_OK, u"", u""},
        {gone, false, HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND), u"", u""},
        {tooLong, false, anyFailure, u"", u""},
    };
    for (const auto& c : cases) {
        OpenDialogBase dialog;
        const std::wstring defaultFolder = folderOf(dialog.dialog);
        EXPECT_EQ(dialog.presetFile(wide(c.path)), c.result) << c.path.size();
        if (c.lastResult != anyFailure) {
            EXPECT_EQ(dialog.lastResult, c.lastResult);
        } else {
            EXPECT_TRUE(FAILED(dialog.lastResult));
        }
        EXPECT_EQ(folderOf(dialog.dialog), c.folder.empty() ? defaultFolder : wide(c.folder));
        EXPECT_EQ(fileNameOf(dialog.dialog), wide(c.name));
    }
}

// The types reach the dialog's list in text order; a broken text sets none.
TEST_F(OpenDialog, SetFiltersFillsTheListOfFileTypes)
{
    ScriptedUserScope user;
    const struct {
        const wchar_t* text;
        bool result;
        HRESULT lastResult;
        std::vector<std::u16string> shown;
    } cases[] = {
        {L"A|*.a|B|*.b", true, S_OK, {u"A", u"B"}},
        {L"A|*.a|", false, S_FALSE, {}},
        {L"|*.a", false, S_FALSE, {}},
        {L"A", false, S_FALSE, {}},
        {L"A||B|*.b", false, S_FALSE, {}},
    };
    for (const auto& c : cases) {
        OpenDialogBase dialog;
        EXPECT_EQ(dialog.setFilters(c.text), c.result);
        EXPECT_EQ(dialog.lastResult, c.lastResult);
        scriptedUser.fileChoosers.answer({{cancelStep()}});
        EXPECT_EQ(dialog.dialog->Show(nullptr), HRESULT_FROM_WIN32(ERROR_CANCELLED));
        ASSERT_EQ(scriptedUser.fileChoosers.shown.size(), 1u) << "the dialog was not seen";
        EXPECT_EQ(scriptedUser.fileChoosers.shown.front().fileTypes, c.shown);
        scriptedUser.fileChoosers.shown.clear();
    }
}

// A custom push button ends the dialog: Show returns its id.
TEST_F(OpenDialog, ACustomPushButtonEndsTheDialogWithItsId)
{
    ScriptedUserScope user;
    OpenDialogBase dialog;
    ASSERT_EQ(dialog.customize->AddPushButton(1, L"None"), S_OK);
    scriptedUser.fileChoosers.answer({{noneStep()}});
    EXPECT_EQ(dialog.dialog->Show(nullptr), 1);
    EXPECT_EQ(dialog.lastResult, S_OK); // of Close, called from OnButtonClicked
    ASSERT_EQ(scriptedUser.fileChoosers.shown.size(), 1u);
    EXPECT_TRUE(scriptedUser.surprises.empty()) << scriptedUser.surprises.front();
}

// The path of a confirmed file; OnFileOk of the base class leaves the choice to the dialog.
TEST_F(OpenDialog, ResultPathIsTheConfirmedFile)
{
    ScriptedUserScope user;
    folder.write(u"one.jsonc", "{}");
    const std::u16string file = folder.hostPath(u"one.jsonc");
    OpenDialogBase dialog;
    scriptedUser.fileChoosers.answer({{selectStep(file)}});
    EXPECT_EQ(dialog.dialog->Show(nullptr), S_OK);
    EXPECT_EQ(dialog.resultPath(), wide(file));
    EXPECT_EQ(dialog.lastResult, S_OK);
    EXPECT_TRUE(scriptedUser.surprises.empty()) << scriptedUser.surprises.front();
}

} // namespace
