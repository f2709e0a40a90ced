// The user definitions commands and the About dialog inside the real editor.
#include "in_editor.h"

namespace {

const wchar_t chooserTitle[] = L"Glyphon: Select or edit a user definitions file";

std::wstring windowsPath(const std::filesystem::path& path) { return path.wstring(); }

} // namespace

class UserDefinitionsInEditor : public InEditor {};

TEST_F(UserDefinitionsInEditor, FileChosenInTheChooserIsUsedAtOnce)
{
    installation.write(L"mine.jsonc", "// mine\n{ \"qq\": \"\\u01EB\" }\n");
    start();
    chooseEnabled(true);
    editor->chooseMenu({L"Plugins", L"Glyphon", L"User definitions file..."});
    const HWND chooser = editor->waitForWindow(chooserTitle);
    editor->screenshot(L"user-definitions-chooser");
    editor->typeText(windowsPath(installation.folder() / L"mine.jsonc") + L"\r");
    ASSERT_TRUE(editor->waitUntilGone(chooser));
    EXPECT_EQ(glyphonMenu().at(3), (GlyphonMenuItem{L"User definitions file...", true}));

    editor->typeKeys(L"\x01qq\x01ss");
    EXPECT_EQ(editor->waitForAnswer(L"text", L"\u01EB\u00DF"), L"\u01EB\u00DF");
    exitEditor(true);
    const std::string configuration = installation.read(installation.configurationFile());
    EXPECT_NE(configuration.find("    \"UserDefinitionsEnabled\": true"), std::string::npos) << configuration;
    EXPECT_NE(configuration.find("mine.jsonc\""), std::string::npos) << configuration;
}

TEST_F(UserDefinitionsInEditor, NewFileFromTheModelIsSavedAdoptedAndTyped)
{
    start();
    chooseEnabled(true);
    editor->chooseMenu({L"Plugins", L"Glyphon", L"New user definitions file"});
    const std::wstring made = editor->ask(L"buffer");
    EXPECT_NE(made.find(L"\tnew 2\t0\t86\t1"), std::wstring::npos)
        << "an untitled document in JSON5 and UTF-8 with byte-order mark: " << utf8(made);
    EXPECT_EQ(editor->ask(L"text").substr(0, 31), L"// Your own Glyphon definitions");

    // The member that ends the model, found with the editor's Find dialog and typed over.
    editor->press(KeyChord{'F', true});
    const HWND find = editor->waitForWindow(L"Find");
    editor->typeText(L"\"\": null\r");
    editor->tap(VK_ESCAPE);
    ASSERT_TRUE(editor->waitUntilGone(find));
    editor->typeText(L"\"qq\": \"\\u01EB\", \"\": null");

    editor->press(KeyChord{'S', true});
    const HWND saveAs = editor->waitForWindow(L"Save As");
    editor->typeText(windowsPath(installation.folder() / L"made.jsonc") + L"\r");
    ASSERT_TRUE(editor->waitUntilGone(saveAs));
    const HWND question = editor->waitForWindow(L"Glyphon");
    editor->screenshot(L"adoption-question");
    editor->tap(VK_RETURN); // Yes
    ASSERT_TRUE(editor->waitUntilGone(question));
    EXPECT_EQ(glyphonMenu().at(3), (GlyphonMenuItem{L"User definitions file...", true}));

    editor->press(KeyChord{'N', true});
    editor->typeKeys(L"\x01qq");
    EXPECT_EQ(editor->waitForAnswer(L"text", L"\u01EB"), L"\u01EB");
    exitEditor(true);
}

TEST_F(UserDefinitionsInEditor, MoreAboutGlyphonOpensThreeDocumentsReadOnlyAndASecondTimeLeavesThemSo)
{
    start();
    // The second time the documents are open already: the editor's read-only
    // command toggles, and they stay read-only.
    for (const wchar_t* picture : {L"about-dialog", L"about-dialog-again"}) {
        editor->chooseMenu({L"Plugins", L"Glyphon", L"Help/About..."});
        const HWND about = editor->waitForWindow(L"About Glyphon");
        editor->screenshot(picture);
        editor->press(KeyChord{'M', false, true});
        ASSERT_TRUE(editor->waitUntilGone(about));

        const std::wstring folder = L"<editor>\\plugins\\Glyphon\\";
        const std::wstring front = editor->ask(L"buffer");
        EXPECT_EQ(front.substr(front.find(L'\t')), L"\t" + folder + L"CHANGELOG.md\t1\t0\t4")
            << "the change log in front, read-only";
        for (const wchar_t* name : {L"LICENSE.txt", L"README.md", L"CHANGELOG.md"}) {
            const std::wstring path = windowsPath(installation.pluginFolder() / name);
            const std::wstring answer = editor->ask(L"switch\t" + path);
            EXPECT_EQ(answer.substr(0, 2), L"1\t") << utf8(name) << " is open";
            EXPECT_NE(answer.find(folder + name + L"\t1\t"), std::wstring::npos) << "read-only: " << utf8(answer);
        }
    }
    exitEditor();
}
