// The chooser's decisions, row by row: what Show's result and the item of the
// Open button's drop-down lead to, and which confirmed files are accepted.
#include "ui/user_definitions_choice.h"

#include "definitions/definitions_reader.h"
#include "definitions/definitions_table.h"
#include "settings/settings.h"
#include "support/definitions_fixture.h"
#include "platform/sim/scripted_user.h"
#include "support/scripted_user_scope.h"
#include "ui/task_dialog_buttons.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using O = ChooserOutcome;

constexpr std::int32_t hresult(std::uint32_t value) { return static_cast<std::int32_t>(value); }

TEST(ChooserOutcome, FollowsShowsResultTheSettingAndTheItem)
{
    const struct {
        const char* name;
        std::int32_t result;
        bool on;
        std::optional<unsigned> item;
        O outcome;
    } cases[] = {
        {"None while on", 1, true, std::nullopt, O::switchOff},
        {"None while off", 1, false, std::nullopt, O::nothing},
        {"cancel", cancelledResult, true, std::nullopt, O::nothing},
        {"cancel while off", cancelledResult, false, std::nullopt, O::nothing},
        {"ERROR_CANCELLED of another facility", hresult(0x800404C7u), true, std::nullopt, O::nothing},
        {"ERROR_CANCELLED as a positive number", 0x04C7, true, std::nullopt, O::nothing},
        {"another positive result", 2, true, std::nullopt, O::nothing},
        {"S_FALSE is the None button's id", 1, true, 21u, O::switchOff},
        {"failure", hresult(0x80004005u), true, 21u, O::fail},
        {"failure of the lowest code", hresult(0x80000000u), false, 22u, O::fail},
        {"Select", 0, false, 21u, O::select},
        {"Edit", 0, true, 22u, O::edit},
        {"an item that is neither", 0, true, 23u, O::edit},
        {"asking for the item failed", 0, true, std::nullopt, O::edit},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(chooserOutcome(c.result, c.on, c.item), c.outcome) << c.name;
    }
}

TEST(ConfirmationVerdict, RefusesOnlyAFileToSelectThatIsNotValidJson)
{
    const nlohmann::json discarded = parseDefinitions(std::string_view("{\"a\": 1,}"));
    ASSERT_TRUE(discarded.is_discarded());
    const struct {
        const char* name;
        std::optional<unsigned> item;
        std::optional<nlohmann::json> content;
        ConfirmationVerdict verdict;
    } cases[] = {
        {"Edit of invalid JSON", 22u, discarded, ConfirmationVerdict::accept},
        {"Select of a file that cannot be opened", 21u, std::nullopt, ConfirmationVerdict::accept},
        {"Select of an object", 21u, nlohmann::json::object(), ConfirmationVerdict::accept},
        {"Select of an array", 21u, nlohmann::json::array({1, 2}), ConfirmationVerdict::accept},
        {"Select of a scalar", 21u, nlohmann::json(3), ConfirmationVerdict::accept},
        {"Select of null", 21u, nlohmann::json(nullptr), ConfirmationVerdict::accept},
        {"Select of invalid JSON", 21u, discarded, ConfirmationVerdict::refuse},
        {"item unknown, invalid JSON", std::nullopt, discarded, ConfirmationVerdict::refuse},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(confirmationVerdict(c.item, c.content), c.verdict) << c.name;
    }
}

// The check as the dialog runs it, on files: the error task dialog, owned by
// the dialog's window, with the path in quotation marks.
class ConfirmedFile : public DefinitionsFixture {
protected:
    ScriptedUserScope scope;
    int windowAsked = 0;
#ifdef _WIN32
    void* dialogWindow = nullptr; // a task dialog under Wine takes only a real window as owner
#else
    void* dialogWindow = &windowAsked;
#endif

    ConfirmationVerdict examine(std::optional<unsigned> item, const std::u16string& path)
    {
        return examineConfirmedFile(
            item, [&path] { return path; },
            [this] {
                ++windowAsked;
                return dialogWindow;
            });
    }
};

TEST_F(ConfirmedFile, NotValidJsonShowsTheErrorAndRefuses)
{
    const std::u16string path = writeUserFile("{\"a\": \"b\",}", u"D\u00E9fs\\bad.jsonc");
    scriptedUser.taskDialogs.answer(TaskDialogAnswer::ok);
    EXPECT_EQ(examine(selectItemId, path), ConfirmationVerdict::refuse);
    ASSERT_EQ(scriptedUser.taskDialogs.shown.size(), 1u);
    const TaskDialogRequest& shown = scriptedUser.taskDialogs.shown.front();
    EXPECT_TRUE(shown.title == u"Glyphon: Select or edit a user definitions file");
    EXPECT_TRUE(shown.mainInstruction == u"Invalid JSON file");
    EXPECT_TRUE(shown.content == u"\"" + path + u"\" is not a valid JSON file. Please choose a different file.");
    EXPECT_EQ(shown.icon, TaskDialogIcon::error);
    EXPECT_EQ(taskDialogButtonAnswers(shown.commonButtons), std::vector<TaskDialogAnswer>{TaskDialogAnswer::ok});
    EXPECT_EQ(shown.owner, dialogWindow);
    EXPECT_EQ(windowAsked, 1);
    EXPECT_TRUE(scriptedUser.surprises.empty()) << scriptedUser.surprises.front();
}

TEST_F(ConfirmedFile, AcceptsWithoutAskingAnythingElse)
{
    const std::u16string valid = writeUserFile("/* c */ [1, 2] // c", u"pair.json");
    const std::u16string invalid = writeUserFile("{,}", u"bad.jsonc");
    EXPECT_EQ(examine(selectItemId, valid), ConfirmationVerdict::accept);
    EXPECT_EQ(examine(editItemId, invalid), ConfirmationVerdict::accept);
    // A file that vanished after it was confirmed cannot be opened: accepted unexamined.
    EXPECT_EQ(examine(selectItemId, folder.hostPath(u"vanished.jsonc")), ConfirmationVerdict::accept);
    EXPECT_EQ(examine(selectItemId, folder.hostPath()), ConfirmationVerdict::accept); // a folder
    EXPECT_TRUE(scriptedUser.taskDialogs.shown.empty());
    EXPECT_EQ(windowAsked, 0);
}

TEST_F(ConfirmedFile, AFailureInsideTheCheckIsToldAndKeepsTheChooserOpen)
{
    const std::u16string valid = writeUserFile("{}", u"good.jsonc");
    const std::string failure = "FileDialogBase: GetResult failed with error code -2147467259.";
    const struct {
        const char* name;
        bool pathFails;   // asking for the confirmed file's path throws
        bool windowFails; // asking for the dialog's window throws too
        void* owner;
    } rows[] = {
        {"the path cannot be had", true, false, dialogWindow},
        {"neither the path nor the window", true, true, nullptr},
    };
    for (const auto& row : rows) {
        scriptedUser.messageBoxes.shown.clear();
        scriptedUser.messageBoxes.answer(MessageBoxAnswer::ok);
        const ConfirmationVerdict verdict = checkConfirmedFile(
            selectItemId,
            [&]() -> std::u16string {
                if (row.pathFails) throw std::runtime_error(failure);
                return valid;
            },
            [&]() -> void* {
                if (row.windowFails) throw std::runtime_error("no window");
                return dialogWindow;
            });
        EXPECT_EQ(verdict, ConfirmationVerdict::refuse) << row.name;
        ASSERT_EQ(scriptedUser.messageBoxes.shown.size(), 1u) << row.name;
        const MessageBoxRequest& box = scriptedUser.messageBoxes.shown.front();
        EXPECT_TRUE(box.caption == u"Glyphon") << row.name;
        EXPECT_TRUE(box.text == std::u16string(failure.begin(), failure.end())) << row.name;
        EXPECT_EQ(box.icon, MessageBoxIcon::warning) << row.name;
        EXPECT_EQ(box.buttons, MessageBoxButtons::ok) << row.name;
        EXPECT_EQ(box.owner, row.owner) << row.name;
    }
    EXPECT_TRUE(scriptedUser.taskDialogs.shown.empty());
    // Without a failure the same check answers as examineConfirmedFile does.
    EXPECT_EQ(checkConfirmedFile(selectItemId, [&] { return valid; }, [this] { return dialogWindow; }),
              ConfirmationVerdict::accept);
    EXPECT_EQ(scriptedUser.messageBoxes.shown.size(), 1u);
    EXPECT_TRUE(scriptedUser.surprises.empty()) << scriptedUser.surprises.front();
}

// Select of a file that vanished before the reload: it becomes the setting,
// and the reload switches user definitions off again.
TEST_F(DefinitionsFixture, SelectOfAVanishedFileEndsSwitchedOff)
{
    writeDefaultFile("{\"a\": \"b\"}");
    const std::u16string vanished = folder.hostPath(u"vanished.jsonc");
    carryOutChooserOutcome(ChooserOutcome::select, vanished);
    EXPECT_TRUE(userDefinitionsFile.get() == vanished);
    EXPECT_FALSE(userDefinitionsEnabled.get());
    EXPECT_FALSE(userDefinitionsChecked());
    EXPECT_EQ(definitions, nlohmann::json::parse("{\"a\": \"b\"}"));
}

} // namespace
