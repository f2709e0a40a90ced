// The message box seam, one table for both builds: natively the scripted user
// records what the plug-in asked for; under Wine the real MessageBoxW appears
// and is read back and answered, so the table checks what the system shows.
#include "support/scripted_user_scope.h"
#include "ui/message_box.h"
#include "ui/message_box_buttons.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using A = MessageBoxAnswer;
using B = MessageBoxButtons;
using D = MessageBoxDefault;
using I = MessageBoxIcon;

struct BoxCase {
    const char* name;
    I icon;
    B buttons;
    D defaultButton;
    A reply;
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class MessageBox : public testing::TestWithParam<BoxCase> {
protected:
    ScriptedUserScope user;
};

TEST_P(MessageBox, ShowsWhatWasAskedAndGivesTheButtonChosen)
{
    const BoxCase& c = GetParam();
    MessageBoxRequest request;
    request.caption = u"Glyphon";
    request.text = u"First line \u00E9\xD83D\xDE00.\n\nSecond line?";
    request.icon = c.icon;
    request.buttons = c.buttons;
    request.defaultButton = c.defaultButton;
    scriptedUser.messageBoxes.answer(c.reply);

    EXPECT_EQ(showMessageBox(request), c.reply);

    ASSERT_EQ(scriptedUser.messageBoxes.shown.size(), 1u);
    const MessageBoxRequest& shown = scriptedUser.messageBoxes.shown.front();
    EXPECT_EQ(shown.owner, nullptr);
    EXPECT_TRUE(shown.caption == request.caption);
    EXPECT_TRUE(shown.text == request.text);
    EXPECT_EQ(shown.icon, c.icon);
    EXPECT_EQ(shown.buttons, c.buttons);
    EXPECT_EQ(shown.defaultButton, c.defaultButton);
    EXPECT_TRUE(scriptedUser.surprises.empty()) << scriptedUser.surprises.front();
}

const BoxCase boxCases[] = {
    {"warning_ok", I::warning, B::ok, D::first, A::ok},
    {"warning_yes_no_yes_default_answer_yes", I::warning, B::yesNo, D::first, A::yes},
    {"warning_yes_no_yes_default_answer_no", I::warning, B::yesNo, D::first, A::no},
    {"warning_yes_no_no_default_answer_yes", I::warning, B::yesNo, D::second, A::yes},
    {"warning_yes_no_no_default_answer_no", I::warning, B::yesNo, D::second, A::no},
    {"information_ok_cancel", I::information, B::okCancel, D::second, A::cancel},
    {"error_retry_cancel", I::error, B::retryCancel, D::first, A::retry},
    {"question_yes_no_cancel_third_default", I::question, B::yesNoCancel, D::third, A::cancel},
    {"no_icon_ok", I::none, B::ok, D::first, A::ok},
};

INSTANTIATE_TEST_SUITE_P(Table, MessageBox, testing::ValuesIn(boxCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptedUser, WithoutAReplyTheUserPressesEnterAndItIsReported)
{
    ScriptedUserScope user;
    MessageBoxRequest request;
    request.caption = u"Glyphon";
    request.text = u"Unexpected";
    request.buttons = B::yesNo;
    request.defaultButton = D::second;
    EXPECT_EQ(showMessageBox(request), A::no);
    ASSERT_EQ(scriptedUser.surprises.size(), 1u);
    EXPECT_EQ(scriptedUser.messageBoxes.shown.size(), 1u);
}

TEST(ScriptedUser, AReplyNamingNoButtonIsReportedAndEnterPressed)
{
    ScriptedUserScope user;
    MessageBoxRequest request;
    request.caption = u"Glyphon";
    request.text = u"Only OK";
    scriptedUser.messageBoxes.answer(A::yes);
    EXPECT_EQ(showMessageBox(request), A::ok);
    EXPECT_EQ(scriptedUser.surprises.size(), 1u);
}

TEST(ScriptedUser, RepliesAreGivenInOrderAndMayDependOnWhatIsShown)
{
    ScriptedUserScope user;
    scriptedUser.messageBoxes.answer(A::no);
    scriptedUser.messageBoxes.answerWith(
        [](const MessageBoxRequest& shown) { return shown.text == u"second" ? A::yes : A::no; });
    MessageBoxRequest request;
    request.caption = u"Glyphon";
    request.buttons = B::yesNo;
    request.text = u"first";
    EXPECT_EQ(showMessageBox(request), A::no);
    request.text = u"second";
    EXPECT_EQ(showMessageBox(request), A::yes);
    EXPECT_TRUE(scriptedUser.surprises.empty());
    EXPECT_EQ(scriptedUser.messageBoxes.shown.size(), 2u);
}

struct DefaultCase {
    B buttons;
    D defaultButton;
    A enter;
};

TEST(MessageBoxButtons, EnterPressesTheDefaultOrTheFirstButton)
{
    const DefaultCase cases[] = {
        {B::ok, D::first, A::ok},          {B::ok, D::second, A::ok},
        {B::yesNo, D::second, A::no},      {B::yesNo, D::third, A::yes},
        {B::yesNoCancel, D::third, A::cancel}, {B::abortRetryIgnore, D::second, A::retry},
    };
    for (const DefaultCase& c : cases) {
        EXPECT_EQ(messageBoxDefaultAnswer(c.buttons, c.defaultButton), c.enter)
            << static_cast<unsigned>(c.buttons) << " " << static_cast<unsigned>(c.defaultButton);
    }
}

} // namespace
