#include "ui/message_box_buttons.h"

std::vector<MessageBoxAnswer> messageBoxButtonAnswers(MessageBoxButtons buttons)
{
    using A = MessageBoxAnswer;
    switch (buttons) {
    case MessageBoxButtons::ok: return {A::ok};
    case MessageBoxButtons::okCancel: return {A::ok, A::cancel};
    case MessageBoxButtons::abortRetryIgnore: return {A::abort, A::retry, A::ignore};
    case MessageBoxButtons::yesNoCancel: return {A::yes, A::no, A::cancel};
    case MessageBoxButtons::yesNo: return {A::yes, A::no};
    case MessageBoxButtons::retryCancel: return {A::retry, A::cancel};
    }
    return {A::ok};
}

MessageBoxAnswer messageBoxDefaultAnswer(MessageBoxButtons buttons, MessageBoxDefault defaultButton)
{
    const std::vector<MessageBoxAnswer> answers = messageBoxButtonAnswers(buttons);
    std::size_t index = 0;
    switch (defaultButton) {
    case MessageBoxDefault::first: index = 0; break;
    case MessageBoxDefault::second: index = 1; break;
    case MessageBoxDefault::third: index = 2; break;
    }
    return index < answers.size() ? answers[index] : answers.front();
}
