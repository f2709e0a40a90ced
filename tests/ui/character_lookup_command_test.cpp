// "Keys for this character..." from the menu, on the host's simulated view
// with the shipped file in force: what the dialog shows for the character at
// the caret or the selection, and its button to the help page. Under Wine
// the task dialog is the system's, read back.
#include "host/menu_table.h"
#include "platform/sim/scripted_user.h"
#include "support/shell_open_record.h"
#include "support/shipped_definitions.h"
#include "support/simulated_host.h"
#include "ui/character_lookup_command.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CaretCase {
    const char* name;
    std::string document; // bytes in the code page
    unsigned codePage;
    std::size_t anchor;
    std::size_t caret;
    std::u16string mainInstruction;
    std::u16string contentHolds; // a part of the content
    bool helpButton;
};

void PrintTo(const CaretCase& c, std::ostream* os) { *os << c.name; }

class LookupOnTheView : public testing::Test {
protected:
    void SetUp() override
    {
        simulated.writeDefaultFile(shipped::readText("glyphon-default.jsonc"));
        simulated.start();
    }

    // The command on the main view showing the document, the dialog closed
    // with the reply; the request it showed.
    TaskDialogRequest lookUp(const CaretCase& c, TaskDialogAnswer reply)
    {
        simulated.views.shownText(HostDouble::mainView) = c.document;
        simulated.views.setCodePage(HostDouble::mainView, c.codePage);
        simulated.views.setSelection(HostDouble::mainView, c.anchor, c.caret);
        scriptedUser.taskDialogs.answer(reply);
        simulated.runCommand(menuCharacterLookupItem);
        EXPECT_TRUE(scriptedUser.surprises.empty()) << scriptedUser.surprises.front();
        EXPECT_EQ(scriptedUser.taskDialogs.shown.size(), 1u);
        return scriptedUser.taskDialogs.shown.empty() ? TaskDialogRequest{} : scriptedUser.taskDialogs.shown.back();
    }

    SimulatedHost simulated;
};

class CharacterLookupCommand : public LookupOnTheView, public testing::WithParamInterface<CaretCase> {};

TEST_P(CharacterLookupCommand, ShowsTheKeysThatTypeIt)
{
    const CaretCase& c = GetParam();
    const std::string before = c.document;
    const TaskDialogRequest shown = lookUp(c, TaskDialogAnswer::close);
    EXPECT_EQ(shown.owner, host.mainWindow);
    EXPECT_TRUE(shown.title == u"Glyphon");
    EXPECT_EQ(describeForTest(shown.mainInstruction), describeForTest(c.mainInstruction));
    EXPECT_NE(shown.content.find(c.contentHolds), std::u16string::npos) << describeForTest(shown.content);
    EXPECT_EQ(shown.commonButtons & taskDialogCloseButton, static_cast<unsigned>(taskDialogCloseButton));
    if (c.helpButton) {
        ASSERT_EQ(shown.ownButtons.size(), 1u);
        EXPECT_EQ(shown.ownButtons[0].id, openHelpPageButton);
        EXPECT_TRUE(shown.ownButtons[0].text == u"Open the help page");
    } else {
        EXPECT_TRUE(shown.ownButtons.empty());
    }
    // The look-up reads the document and changes nothing in it.
    EXPECT_EQ(simulated.views.text(HostDouble::mainView), before);
}

const std::string rainbowFlag = "\xF0\x9F\x8F\xB3\xEF\xB8\x8F\xE2\x80\x8D\xF0\x9F\x8C\x88";

const CaretCase caretCases[] = {
    {"caret_before_e_acute", "caf\xC3\xA9!", 65001, 3, 3, u"\u00E9    U+00E9", u"    ' e    (combined, mark first)\n",
     true},
    {"ansi_document", "caf\xE9!", 0, 3, 3, u"\u00E9    U+00E9", u"    e ' Enter    (combined, letter first)\n", true},
    {"selection_of_sharp_s", "a\xC3\x9F" "b", 65001, 3, 1, u"\u00DF    U+00DF", u"    s s    (definition)", true},
    {"rainbow_flag_is_one_character", rainbowFlag + "x", 65001, 0, 0,
     u"\U0001F3F3\uFE0F\u200D\U0001F308    U+1F3F3 U+FE0F U+200D U+1F308", u"(definition)", true},
    {"selection_of_two_characters", "\xC3\x9F" "e\xCC\x81", 65001, 0, 5, u"\u00DF" u"e\u0301    U+00DF U+0065 U+0301",
     u"No single sequence types this text: type its characters one by one.", true},
    {"a_tab", "\tx", 65001, 0, 0, u"a tab    U+0009", u"    0 9 Enter    (code point)", true},
    // The ways in the help page's notation: the space escaped.
    {"no_break_space", "\xC2\xA0", 65001, 0, 0, u"\u00A0    U+00A0", u"    \\s \\s    (definition)\n", true},
    {"a_control_character", "\x01", 65001, 0, 0, u"a control character    U+0001",
     u"The editor does not take this character from the keyboard in its default settings.", true},
    {"line_end", "a\r\nb", 65001, 1, 1, u"A line break", u"the Enter key types a line break", false},
    {"end_of_document", "ab", 65001, 2, 2, u"There is no character at the caret.", u"Place the caret", false},
    {"empty_document", "", 65001, 0, 0, u"There is no character at the caret.", u"Place the caret", false},
    {"selection_too_long", std::string(65, 'a'), 65001, 0, 65, u"The selection is too long to look up.",
     u"Select at most 64 UTF-16 code units", false},
    {"selection_of_64_units", std::string(64, 'a'), 65001, 64, 0, std::u16string(64, u'a') + u"    " + [] {
         std::u16string labels;
         for (int i = 0; i < 64; ++i) labels += i ? u" U+0061" : u"U+0061";
         return labels;
     }(),
     u"type its characters one by one", true},
};

INSTANTIATE_TEST_SUITE_P(Table, CharacterLookupCommand, testing::ValuesIn(caretCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LookupOnTheView, TheButtonOpensTheHelpPage)
{
    // Under Wine the shell starts a handler only for a file that exists.
    simulated.folder.write(u"plugins\\Glyphon\\help.htm", "<html></html>");
    const ShellOpenRecord shell;
    lookUp(caretCases[0], static_cast<TaskDialogAnswer>(openHelpPageButton));
    const std::vector<std::u16string> opened = shell.opened(1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(describeForTest(opened[0]), describeForTest(simulated.hostDouble.pluginHomePath + u"\\Glyphon\\help.htm"));
}

} // namespace
