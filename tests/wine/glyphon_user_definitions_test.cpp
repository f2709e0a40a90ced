// The real Glyphon.dll's user definitions commands in the test host: the
// system's file dialog and task dialogs driven by the scripted user, files
// opened, saved and closed in the host, and what a chosen or adopted file
// then types.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "glyphon_in_host.h"
#include "host/editor_messages.h"
#include "host/host_messages.h"
#include "platform/win32/wide_text.h"
#include "support/scripted_user_scope.h"
#include "ui/user_definitions_choice.h"

namespace {

class GlyphonUserDefinitions : public GlyphonInHost {
protected:
    void TearDown() override
    {
        EXPECT_TRUE(scriptedUser.surprises.empty()) << scriptedUser.surprises.front();
    }

    // Switched on, so that sequences type.
    void startSwitchedOn()
    {
        start();
        testHost.runMenuCommand(menuEnabledItem);
        ASSERT_TRUE(testHost.menuItemChecked(menuEnabledItem));
    }

    std::u16string writeUserFile(std::u16string_view name, std::string_view text)
    {
        testHost.folder().write(u"mine\\" + std::u16string(name), text);
        return testHost.folder().hostPath(u"mine\\" + std::u16string(name));
    }

    // Types the Glyphon key and a name into the main view, from an empty document.
    std::wstring typedInTheView(const std::wstring& name)
    {
        EXPECT_TRUE(testHost.focusView(0));
        testHost.view(0).setText("");
        tap(VK_INSERT);
        typeCharacters(name);
        return testHost.view(0).wideText();
    }

    // The task dialogs shown since `from`, by main instruction.
    std::vector<std::u16string> instructionsShown(std::size_t from = 0) const
    {
        std::vector<std::u16string> shown;
        for (std::size_t i = from; i < scriptedUser.taskDialogs.shown.size(); ++i) {
            shown.push_back(scriptedUser.taskDialogs.shown[i].mainInstruction);
        }
        return shown;
    }

    ScriptedUserScope user;
};

const std::wstring omega = L"\u03A9";

const std::wstring zhe = L"\u0416";

std::string ascii(const std::u16string& text) { return std::string(text.begin(), text.end()); }

// The model file's text as the plug-in reads it in the platform's text mode
// (CR LF as LF), up to its first zero byte.
std::string modelText()
{
    std::ifstream file(programFolder() / L"shipped" / L"userdefinitions-model.jsonc", std::ios::binary);
    std::string text;
    for (std::istreambuf_iterator<char> at(file), end; at != end && *at != '\0'; ++at) {
        if (*at != '\r') text += *at;
    }
    return text;
}

TEST_F(GlyphonUserDefinitions, TheChooserSelectsEditsCancelsAndSwitchesOff)
{
    const std::u16string good = writeUserFile(u"mine.jsonc", "// mine\n{ \"zz\": \"\\u03A9\" }\n");
    const std::u16string broken = writeUserFile(u"broken.jsonc", "{ \"zz\": \"x\", }\n");
    const std::u16string other = writeUserFile(u"other.jsonc", "{ \"zq\": \"q\" }\n");
    writeConfigurationFile({{"UserDefinitionsFile", ascii(good)}});
    startSwitchedOn();
    EXPECT_FALSE(testHost.menuItemChecked(menuUserDefinitionsFileItem));
    EXPECT_EQ(typedInTheView(L"zz"), L"zz") << "not in use yet";

    // Select: a file that is not valid JSON is refused and the chooser stays
    // open; then a valid one is taken, and one of its definitions types.
    scriptedUser.fileChoosers.answer({{selectStep(broken), selectStep(good)}});
    scriptedUser.taskDialogs.answer(TaskDialogAnswer::ok);
    testHost.runMenuCommand(menuUserDefinitionsFileItem);
    ASSERT_EQ(scriptedUser.fileChoosers.shown.size(), 1u);
    const FileChooserRequest& chooser = scriptedUser.fileChoosers.shown[0];
    EXPECT_EQ(chooser.title, userDefinitionsChooserTitle);
    EXPECT_EQ(chooser.owner, testHost.mainWindow());
    EXPECT_EQ(ascii(chooser.initialFolder), ascii(testHost.folder().hostPath(u"mine")));
    EXPECT_EQ(ascii(chooser.initialName), "mine.jsonc");
    ASSERT_EQ(instructionsShown(), std::vector<std::u16string>{u"Invalid JSON file"});
    EXPECT_EQ(scriptedUser.taskDialogs.shown[0].owner, chooser.window) << "over the chooser";
    EXPECT_TRUE(testHost.menuItemChecked(menuUserDefinitionsFileItem));
    EXPECT_EQ(typedInTheView(L"zz"), omega);

    // Cancel changes nothing.
    scriptedUser.fileChoosers.answer({{cancelStep()}});
    testHost.runMenuCommand(menuUserDefinitionsFileItem);
    ASSERT_EQ(scriptedUser.fileChoosers.shown.size(), 2u);
    EXPECT_TRUE(testHost.menuItemChecked(menuUserDefinitionsFileItem));
    EXPECT_EQ(typedInTheView(L"zz"), omega);

    // Edit: the host opens the file and it is watched; closed unsaved, the
    // user is asked about it once it has closed (No here: nothing changes).
    scriptedUser.fileChoosers.answer({{editStep(other)}});
    testHost.runMenuCommand(menuUserDefinitionsFileItem);
    const HostDouble::Buffer* opened = testHost.answers.bufferWithPath(other);
    ASSERT_NE(opened, nullptr) << "opened in the host";
    const BufferId openedId = opened->id;
    EXPECT_EQ(testHost.answers.currentBufferId(), openedId);
    EXPECT_EQ(instructionsShown(1), std::vector<std::u16string>{}) << "nothing asked at the opening";
    scriptedUser.taskDialogs.answer(TaskDialogAnswer::no);
    testHost.closeDocument(openedId);
    ASSERT_EQ(instructionsShown(1), std::vector<std::u16string>{u"Load this file as your user definitions file?"});
    EXPECT_EQ(scriptedUser.taskDialogs.shown[1].content,
              u"Do you want to load \"" + other + u"\" as your user definitions file now?");
    EXPECT_EQ(typedInTheView(L"zz"), omega);

    // None switches user definitions off and reloads.
    scriptedUser.fileChoosers.answer({{noneStep()}});
    testHost.runMenuCommand(menuUserDefinitionsFileItem);
    EXPECT_FALSE(testHost.menuItemChecked(menuUserDefinitionsFileItem));
    EXPECT_EQ(typedInTheView(L"zz"), L"zz");

    testHost.shutDown();
    const nlohmann::json written = nlohmann::json::parse(configurationFileText());
    EXPECT_EQ(written["UserDefinitionsEnabled"], false);
    EXPECT_EQ(written["UserDefinitionsFile"], ascii(good));
}

TEST_F(GlyphonUserDefinitions, AWatchedFileThatCannotBeReadIsToldAndNotAdopted)
{
    const std::u16string good = writeUserFile(u"mine.jsonc", "{ \"zz\": \"\\u03A9\" }\n");
    const std::u16string doomed = writeUserFile(u"doomed.jsonc", "{ \"zq\": \"q\" }\n");
    writeConfigurationFile({{"UserDefinitionsFile", ascii(good)}, {"UserDefinitionsEnabled", true}});
    startSwitchedOn();
    EXPECT_EQ(typedInTheView(L"zz"), omega);

    // Opened with "Edit", then gone from the disk before the editor closes it.
    scriptedUser.fileChoosers.answer({{editStep(doomed)}});
    testHost.runMenuCommand(menuUserDefinitionsFileItem);
    const HostDouble::Buffer* opened = testHost.answers.bufferWithPath(doomed);
    ASSERT_NE(opened, nullptr) << "opened in the host";
    const BufferId openedId = opened->id;
    std::filesystem::remove(std::filesystem::path(wide(doomed)));
    scriptedUser.taskDialogs.answer(TaskDialogAnswer::yes);
    scriptedUser.taskDialogs.answer(TaskDialogAnswer::ok);
    testHost.closeDocument(openedId);

    ASSERT_EQ(instructionsShown(),
              (std::vector<std::u16string>{u"Load this file as your user definitions file?", u"Cannot open file"}));
    const TaskDialogRequest& warning = scriptedUser.taskDialogs.shown[1];
    EXPECT_EQ(warning.title, u"Glyphon");
    EXPECT_EQ(warning.content, u"\"" + doomed + u"\" cannot be opened.");
    EXPECT_EQ(warning.owner, testHost.mainWindow());
    EXPECT_EQ(warning.icon, TaskDialogIcon::warning);
    EXPECT_TRUE(testHost.menuItemChecked(menuUserDefinitionsFileItem)) << "still on";
    EXPECT_EQ(typedInTheView(L"zz"), omega) << "the earlier file still in force";

    testHost.shutDown();
    const nlohmann::json written = nlohmann::json::parse(configurationFileText());
    EXPECT_EQ(written["UserDefinitionsEnabled"], true);
    EXPECT_EQ(written["UserDefinitionsFile"], ascii(good));
}

TEST_F(GlyphonUserDefinitions, ANewFileFromTheModelIsAskedAboutAtEachSaveAndAdopted)
{
    startSwitchedOn();
    const BufferId before = testHost.answers.currentBufferId();
    testHost.editing.calls.clear();
    testHost.runMenuCommand(menuNewUserDefinitionsFileItem);
    const BufferId made = testHost.answers.currentBufferId();
    ASSERT_NE(made, before);
    HostDouble::Buffer* document = testHost.answers.buffer(made);
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(document->untitled);
    EXPECT_EQ(document->encoding, uniUTF8);
    EXPECT_EQ(document->languageType, L_JSON5);
    EXPECT_EQ(document->text, modelText());
    EXPECT_EQ(document->text.find('\r'), std::string::npos) << "LF line ends";
    EXPECT_EQ(testHost.view(0).text(), document->text) << "the view shows the new document";
    std::vector<std::uint32_t> directCalls;
    for (const EditingViews::DirectCall& call : testHost.editing.calls) directCalls.push_back(call.message);
    EXPECT_EQ(directCalls.back(), 2194u) << "the model's text replaced the empty target";
    EXPECT_TRUE(instructionsShown().empty());

    // The user adds a definition and saves under a name: asked; Yes adopts it.
    document->text = "{ \"zq\": \"\\u0416\" }\n";
    const std::u16string path = testHost.folder().hostPath(u"mine.jsonc");
    scriptedUser.taskDialogs.answer(TaskDialogAnswer::yes);
    ASSERT_TRUE(testHost.saveAs(made, path));
    {
        std::ifstream saved(testHost.folder().path() / L"mine.jsonc", std::ios::binary);
        const std::string bytes(std::istreambuf_iterator<char>(saved), {});
        EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF") << "saved as UTF-8 with byte-order mark";
    }
    ASSERT_EQ(instructionsShown(), std::vector<std::u16string>{u"Load this file as your user definitions file?"});
    const TaskDialogRequest& question = scriptedUser.taskDialogs.shown[0];
    EXPECT_EQ(question.title, u"Glyphon");
    EXPECT_EQ(question.owner, testHost.mainWindow());
    EXPECT_EQ(question.content, u"Do you want to load \"" + path + u"\" as your user definitions file now?");
    EXPECT_TRUE(testHost.menuItemChecked(menuUserDefinitionsFileItem));
    EXPECT_EQ(typedInTheView(L"zq"), zhe);

    // Made invalid and saved again: asked again; Yes shows the warning and
    // keeps the file in use as it was.
    testHost.answers.buffer(made)->text = "{ \"zq\": , }\n";
    scriptedUser.taskDialogs.answer(TaskDialogAnswer::yes);
    scriptedUser.taskDialogs.answer(TaskDialogAnswer::ok);
    ASSERT_TRUE(testHost.saveAs(made, path));
    ASSERT_EQ(instructionsShown(1),
              (std::vector<std::u16string>{u"Load this file as your user definitions file?", u"Invalid JSON file"}));
    EXPECT_EQ(scriptedUser.taskDialogs.shown[2].icon, TaskDialogIcon::warning);
    EXPECT_TRUE(testHost.menuItemChecked(menuUserDefinitionsFileItem));
    EXPECT_EQ(typedInTheView(L"zq"), zhe);

    // Closing it asks nothing.
    testHost.closeDocument(made);
    EXPECT_EQ(scriptedUser.taskDialogs.shown.size(), 3u);

    testHost.shutDown();
    const nlohmann::json written = nlohmann::json::parse(configurationFileText());
    EXPECT_EQ(written["UserDefinitionsEnabled"], true);
    EXPECT_EQ(written["UserDefinitionsFile"], ascii(path));
}

TEST_F(GlyphonUserDefinitions, AnEditorErrorWhileFillingTheNewDocumentEndsTheCommandAndWatchesNothing)
{
    startSwitchedOn();
    // The command's own attach, the attach to the new document, then the
    // first call that fills it fails; a warning on every call is no failure.
    for (const int status : {SC_STATUS_FAILURE, SC_STATUS_WARN_START}) {
        const std::size_t first = testHost.editing.calls.size() + 3;
        testHost.editing.forceStatus(status, first);
        if (status == SC_STATUS_FAILURE) scriptedUser.messageBoxes.answer(MessageBoxAnswer::ok);
        const BufferId before = testHost.answers.currentBufferId();
        testHost.runMenuCommand(menuNewUserDefinitionsFileItem);
        testHost.editing.clearForcedStatus();
        const BufferId made = testHost.answers.currentBufferId();
        ASSERT_NE(made, before) << "the new document was made before the failure";
        EXPECT_EQ(testHost.editing.calls[first - 1].message, SCI_SETTARGETRANGE) << "the first call that fills it";
        const std::string text = testHost.answers.buffer(made)->text;
        if (status == SC_STATUS_FAILURE) {
            ASSERT_EQ(scriptedUser.messageBoxes.shown.size(), 1u);
            EXPECT_EQ(describeForTest(scriptedUser.messageBoxes.shown[0].text), "Scintilla error; status code 1");
            EXPECT_EQ(text, "") << "nothing filled in";
        } else {
            EXPECT_EQ(scriptedUser.messageBoxes.shown.size(), 1u) << "no second message";
            EXPECT_EQ(text, modelText());
        }
        // Saved under a name: asked about only when the document was made whole.
        const std::size_t asked = scriptedUser.taskDialogs.shown.size();
        if (status != SC_STATUS_FAILURE) scriptedUser.taskDialogs.answer(TaskDialogAnswer::no);
        ASSERT_TRUE(testHost.saveAs(made, testHost.folder().hostPath(status == SC_STATUS_FAILURE ? u"a.jsonc" : u"b.jsonc")));
        EXPECT_EQ(scriptedUser.taskDialogs.shown.size(), asked + (status == SC_STATUS_FAILURE ? 0u : 1u)) << status;
    }
    // Busy was cleared: the Glyphon key still switches.
    testHost.runMenuCommand(menuEnabledItem);
    EXPECT_FALSE(testHost.menuItemChecked(menuEnabledItem));
}

} // namespace
