// "User definitions file...", one table for both builds: natively the
// simulated chooser is answered by the scripted user; under Wine the system's
// file dialog appears, is read back and is driven as a user would (names typed,
// Open, "Edit" from the Open button's drop-down, "None", Cancel), with the
// error task dialog and the system's own message over it. Each row checks where
// the chooser started, what it showed, and what changed afterwards.
#include "ui/user_definitions_chooser.h"

#include "definitions/definitions_loader.h"
#include "definitions/definitions_table.h"
#include "host/adoption_watch.h"
#include "host/host_context.h"
#include "host/host_messages.h"
#include "settings/settings.h"
#include "support/component_system.h"
#include "support/definitions_fixture.h"
#include "support/hex_units.h"
#include "support/scripted_user_scope.h"
#include "ui/task_dialog_buttons.h"
#include "ui/user_definitions_choice.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Action = FileChooserStep::Action;

struct Step {
    Action action;
    const char16_t* name = u""; // in the test folder; empty keeps the name shown
    bool typedAsIs = false;     // typed as written (relative to the folder shown), not as a full path
};

struct ChooserCase {
    const char* name;
    const char16_t* setting; // userDefinitionsFile, in the test folder; empty: empty; null: 32,767 units
    bool onBefore;
    std::vector<Step> steps;
    // Where the chooser starts: a folder in the test folder, or null for its default folder.
    const char16_t* startFolder;
    const char16_t* startName;
    int invalidJsonDialogs; // error task dialogs shown, each answered with OK
    int missingFileMessages;
    // Afterwards.
    const char16_t* fileAfter; // null: the setting as before
    bool onAfter;
    bool reloaded;
    const char* zqAfter; // after a reload: the definition "zq" in force, null for none
    const char16_t* watched = nullptr; // the file opened and watched, null for none
    bool hostRefusesOpen = false;
};

void PrintTo(const ChooserCase& c, std::ostream* os) { *os << c.name; }

constexpr const char16_t* user = u"Defs\\user.jsonc";

const ChooserCase chooserCases[] = {
    {"starts_in_the_folder_and_name_of_the_setting", user, true, {{Action::cancel}}, u"Defs", u"user.jsonc", 0, 0,
     nullptr, true, false, nullptr},
    {"empty_setting_starts_in_the_default_folder", u"", false, {{Action::cancel}}, nullptr, u"", 0, 0, nullptr, false,
     false, nullptr},
    {"setting_whose_folder_is_gone_starts_in_the_default_folder", u"Gone\\user.jsonc", false, {{Action::cancel}}, nullptr,
     u"", 0, 0, nullptr, false, false, nullptr},
    {"setting_of_32767_units_starts_in_the_default_folder", nullptr, false, {{Action::cancel}}, nullptr, u"", 0, 0,
     nullptr, false, false, nullptr},
    {"select_of_a_comment_and_an_empty_object_switches_on_and_reloads", u"", false,
     {{Action::select, u"Defs\\valid.jsonc"}}, nullptr, u"", 0, 0, u"Defs\\valid.jsonc", true, true, nullptr},
    {"select_with_a_trailing_comma_is_refused_and_the_chooser_stays", user, false,
     {{Action::select, u"Defs\\trailing.jsonc"}, {Action::cancel}}, u"Defs", u"user.jsonc", 1, 0, nullptr, false,
     false, nullptr},
    {"select_after_a_refusal_takes_the_second_file", user, false,
     {{Action::select, u"Defs\\trailing.jsonc"}, {Action::select, u"Defs\\valid.jsonc"}}, u"Defs", u"user.jsonc", 1, 0,
     u"Defs\\valid.jsonc", true, true, nullptr},
    // Valid JSON, so accepted; the reload then finds no object in it and switches off again.
    {"select_of_an_array_is_accepted", u"", false, {{Action::select, u"Defs\\pair.json"}}, nullptr, u"", 0, 0,
     u"Defs\\pair.json", false, true, nullptr},
    {"select_of_the_current_file_again_reloads_it", user, true, {{Action::select}}, u"Defs", u"user.jsonc", 0, 0, user,
     true, true, "ZQ2"},
    {"a_typed_name_without_extension_gets_jsonc", user, false, {{Action::select, u"valid", true}}, u"Defs",
     u"user.jsonc", 0, 0, u"Defs\\valid.jsonc", true, true, nullptr},
    {"a_name_of_no_file_is_refused_by_the_system", user, false, {{Action::select, u"absent", true}, {Action::cancel}},
     u"Defs", u"user.jsonc", 0, 1, nullptr, false, false, nullptr},
    {"edit_opens_the_file_and_watches_it", user, true, {{Action::edit, u"Defs\\valid.jsonc"}}, u"Defs", u"user.jsonc",
     0, 0, nullptr, true, false, nullptr, u"Defs\\valid.jsonc"},
    {"edit_of_invalid_json_is_not_examined", user, true, {{Action::edit, u"Defs\\trailing.jsonc"}}, u"Defs",
     u"user.jsonc", 0, 0, nullptr, true, false, nullptr, u"Defs\\trailing.jsonc"},
    {"edit_that_the_host_cannot_open_watches_nothing", user, true, {{Action::edit, u"Defs\\valid.jsonc"}}, u"Defs",
     u"user.jsonc", 0, 0, nullptr, true, false, nullptr, nullptr, true},
    {"none_while_on_switches_off_and_reloads", user, true, {{Action::none}}, u"Defs", u"user.jsonc", 0, 0, nullptr,
     false, true, nullptr},
    {"none_while_off_changes_nothing", user, false, {{Action::none}}, u"Defs", u"user.jsonc", 0, 0, nullptr, false,
     false, nullptr},
    {"cancel_changes_nothing", user, true, {{Action::cancel}}, u"Defs", u"user.jsonc", 0, 0, nullptr, true, false,
     nullptr},
    {"escape_changes_nothing", user, true, {{Action::escape}}, u"Defs", u"user.jsonc", 0, 0, nullptr, true, false,
     nullptr},
    {"the_close_box_changes_nothing", user, false, {{Action::closeBox}}, u"Defs", u"user.jsonc", 0, 0, nullptr, false,
     false, nullptr},
};

class UserDefinitionsChooser : public DefinitionsFixture, public testing::WithParamInterface<ChooserCase> {
protected:
    UserDefinitionsChooser()
    {
        pendingBufferId = 0;
        offerOnClose = false;
        writeDefaultFile("{\"a'\": \"\xC3\xA1\"}");
        writeUserFile("// mine\n{\"zq\": \"ZQ\"}", user);
        writeUserFile("// a comment\n{}", u"Defs\\valid.jsonc");
        writeUserFile("{\"zq\": \"ZQ\",}", u"Defs\\trailing.jsonc");
        writeUserFile("[1, 2]", u"Defs\\pair.json");
    }
    ~UserDefinitionsChooser() override
    {
        pendingBufferId = 0;
        offerOnClose = false;
    }

    std::u16string path(const char16_t* relative) const { return folder.hostPath(relative); }

    ComponentSystemScope components;
    ScriptedUserScope scriptedUserScope;
};

TEST_P(UserDefinitionsChooser, StartsWhereTheSettingSaysAndDoesWhatTheUserChose)
{
    const ChooserCase& c = GetParam();
    std::u16string setting;
    if (c.setting == nullptr) {
        const std::u16string base = path(u"");
        setting = base + u"\\" + std::u16string(32767 - base.size() - 12, u'a') + u"\\user.jsonc";
        ASSERT_EQ(setting.size(), 32767u);
    } else if (*c.setting != u'\0') {
        setting = path(c.setting);
    }
    userDefinitionsFile.set(setting);
    userDefinitionsEnabled.set(c.onBefore);
    if (c.onBefore) {
        ASSERT_TRUE(loadDefinitions());
        ASSERT_EQ(userDefinitionsEnabled.get(), c.onBefore);
    }
    writeUserFile("// mine, edited\n{\"zq\": \"ZQ2\"}", user);
    const nlohmann::json definitionsBefore = definitions;
    hostDouble.received.clear();
    hostDouble.refuseOpen = c.hostRefusesOpen;

    FileChooserReply reply;
    for (const Step& step : c.steps) {
        std::u16string name = step.name;
        if (!name.empty() && !step.typedAsIs) {
            name = path(step.name);
        }
        reply.steps.push_back({step.action, name, 0});
    }
    scriptedUser.fileChoosers.answer(reply);
    for (int i = 0; i < c.invalidJsonDialogs; ++i) {
        scriptedUser.taskDialogs.answer(TaskDialogAnswer::ok);
    }

    selectUserDefinitionsFile();

    // What the chooser showed.
    ASSERT_EQ(scriptedUser.fileChoosers.shown.size(), 1u) << "the chooser was not seen";
    const FileChooserRequest& shown = scriptedUser.fileChoosers.shown.front();
    EXPECT_EQ(shown.owner, host.mainWindow);
    EXPECT_TRUE(shown.title == u"Glyphon: Select or edit a user definitions file") << hexUnits(shown.title);
    EXPECT_EQ(shown.fileTypes,
              (std::vector<std::u16string>{u"JSON Files (*.jsonc; *.json; *.json5)", u"All Files (*.*)"}));
    EXPECT_EQ(shown.selectedFileType, 1u);
    EXPECT_EQ(shown.options, 0x1040u);
#ifndef _WIN32
    // The system's dialog cannot be asked for it: the typed-name row shows it at work.
    EXPECT_TRUE(shown.defaultExtension == u"jsonc");
#endif
    EXPECT_EQ(shown.pushButtons, std::vector<std::u16string>{u"None"});
    EXPECT_EQ(shown.openMenuItems, (std::vector<std::u16string>{u"Select", u"Edit"}));
    const std::u16string startFolder = c.startFolder == nullptr ? chooserDefaultFolder() : path(c.startFolder);
    EXPECT_TRUE(shown.initialFolder == startFolder) << hexUnits(shown.initialFolder);
    EXPECT_TRUE(shown.initialName == c.startName) << hexUnits(shown.initialName);

    // What was shown over it.
    ASSERT_EQ(scriptedUser.taskDialogs.shown.size(), static_cast<std::size_t>(c.invalidJsonDialogs));
    for (const TaskDialogRequest& error : scriptedUser.taskDialogs.shown) {
        EXPECT_EQ(error.owner, shown.window);
        EXPECT_TRUE(error.title == u"Glyphon: Select or edit a user definitions file");
        EXPECT_TRUE(error.mainInstruction == u"Invalid JSON file");
        std::u16string content = u"\"";
        content += path(u"Defs\\trailing.jsonc");
        content += u"\" is not a valid JSON file. Please choose a different file.";
        EXPECT_TRUE(error.content == content) << hexUnits(error.content);
        EXPECT_EQ(error.icon, TaskDialogIcon::error);
        EXPECT_EQ(taskDialogButtonAnswers(error.commonButtons), std::vector<TaskDialogAnswer>{TaskDialogAnswer::ok});
    }
    EXPECT_EQ(shown.systemMessages.size(), static_cast<std::size_t>(c.missingFileMessages));
    for (const std::u16string& message : shown.systemMessages) {
        EXPECT_TRUE(message == u"File does not exist") << hexUnits(message);
    }

    // What changed.
    const std::u16string fileAfter = c.fileAfter == nullptr ? setting : path(c.fileAfter);
    EXPECT_TRUE(userDefinitionsFile.get() == fileAfter) << hexUnits(userDefinitionsFile.get());
    EXPECT_EQ(userDefinitionsEnabled.get(), c.onAfter);
    EXPECT_EQ(hostDouble.countOf(NPPM_SETMENUITEMCHECK), c.reloaded ? 1u : 0u);
    if (c.reloaded) {
        EXPECT_EQ(userDefinitionsChecked(), c.onAfter);
        EXPECT_EQ(definitions.value("a'", ""), "\xC3\xA1");
        EXPECT_EQ(definitions.value("zq", ""), c.zqAfter == nullptr ? "" : c.zqAfter);
    } else {
        EXPECT_EQ(definitions, definitionsBefore);
    }
    const bool opens = c.watched != nullptr || c.hostRefusesOpen;
    EXPECT_EQ(hostDouble.countOf(NPPM_DOOPEN), opens ? 1u : 0u);
    if (c.watched != nullptr) {
        const HostDouble::Buffer* opened = hostDouble.bufferWithPath(path(c.watched));
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(hostDouble.currentBufferId(), opened->id);
        EXPECT_EQ(pendingBufferId, opened->id);
        EXPECT_TRUE(offerOnClose);
    } else {
        EXPECT_EQ(pendingBufferId, 0u);
        EXPECT_FALSE(offerOnClose);
    }
    EXPECT_TRUE(scriptedUser.surprises.empty()) << scriptedUser.surprises.front();
}

INSTANTIATE_TEST_SUITE_P(Table, UserDefinitionsChooser, testing::ValuesIn(chooserCases),
                         [](const auto& info) { return std::string(info.param.name); });

// "Edit" of a file the host already has open: it comes to the front and
// becomes the watched buffer, replacing an earlier watch.
TEST_F(DefinitionsFixture, EditOfAnOpenFileWatchesItsBuffer)
{
    ComponentSystemScope components;
    ScriptedUserScope scope;
    writeDefaultFile("{}");
    const std::u16string file = writeUserFile("{}", u"Defs\\valid.jsonc");
    const BufferId open = hostDouble.openFile(file, HostDouble::secondView);
    hostDouble.newDocument();
    hostDouble.setCurrentView(HostDouble::mainView);
    pendingBufferId = 0x999;
    offerOnClose = false;
    scriptedUser.fileChoosers.answer({{editStep(file)}});

    selectUserDefinitionsFile();

    ASSERT_EQ(scriptedUser.fileChoosers.shown.size(), 1u);
    EXPECT_EQ(hostDouble.currentBufferId(), open);
    EXPECT_EQ(pendingBufferId, open);
    EXPECT_TRUE(offerOnClose);
    EXPECT_TRUE(scriptedUser.surprises.empty()) << scriptedUser.surprises.front();
    pendingBufferId = 0;
    offerOnClose = false;
}

#ifndef _WIN32
// The system's dialog cannot be made to fail on request; the simulated one
// can: Show's failure ends the command with its runtime error, nothing changed.
TEST_F(DefinitionsFixture, AFailingDialogEndsWithItsRuntimeErrorAndChangesNothing)
{
    ScriptedUserScope scope;
    writeDefaultFile("{}");
    useUserFile(writeUserFile("{}"));
    hostDouble.received.clear();
    scriptedUser.fileChoosers.answer({{failStep(static_cast<std::int32_t>(0x80004005u))}});
    try {
        selectUserDefinitionsFile();
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "FileDialogBase: Show failed with error code -2147467259.");
    }
    EXPECT_TRUE(userDefinitionsEnabled.get());
    EXPECT_TRUE(hostDouble.received.empty());
    EXPECT_TRUE(scriptedUser.surprises.empty()) << scriptedUser.surprises.front();
}

TEST_F(DefinitionsFixture, AChooserLeftOpenByTheScriptIsCancelledAndReported)
{
    ScriptedUserScope scope;
    writeDefaultFile("{}");
    scriptedUser.fileChoosers.answer({{selectStep(folder.hostPath(u"absent.jsonc"))}});
    selectUserDefinitionsFile();
    EXPECT_FALSE(userDefinitionsEnabled.get());
    EXPECT_TRUE(userDefinitionsFile.get().empty());
    EXPECT_EQ(scriptedUser.surprises.size(), 1u);
}
#endif

} // namespace
