// Texts with line breaks and tabs as the editor's views receive them: what
// each view is sent, in order (character messages, the auto-completion list
// closed, the selection made stream carets, a multi-line selection emptied,
// the view's own line break and tab), and that the text lands in a view that
// drops control characters typed as characters, as the editor's does.
#include "engine/delivery_queue.h"
#include "engine/key_codes.h"
#include "engine/key_intake.h"
#include "engine/text_delivery.h"
#include "engine/text_output.h"
#include "host/editor_messages.h"
#include "host/host_context.h"
#include "platform/sim/simulated_desktop.h"
#include "support/simulated_desktop_test.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Steps = std::vector<std::string>;
using Selections = std::vector<std::pair<std::intptr_t, std::intptr_t>>;

// What a window was sent, the questions left out: "a" for a character
// message, "\\t" or "\\r" for control characters, the editor's messages by name.
Steps steps(const SimulatedWindow& window)
{
    Steps seen;
    for (const DeliveredMessage& message : window.received) {
        switch (message.message) {
        case WM_CHAR: {
            const auto unit = static_cast<char16_t>(message.wParam);
            if (unit == u'\t') seen.push_back("\\t");
            else if (unit == u'\r') seen.push_back("\\r");
            else if (unit == u'\n') seen.push_back("\\n");
            else seen.push_back(std::string(1, static_cast<char>(unit)));
            break;
        }
        case SCI_AUTOCCANCEL: seen.push_back("cancel list"); break;
        case SCI_SETSELECTIONMODE: seen.push_back("mode " + std::to_string(message.wParam)); break;
        case SCI_SETMOVEEXTENDSSELECTION: seen.push_back("move extends " + std::to_string(message.wParam)); break;
        case SCI_REPLACESEL: seen.push_back("replace selection"); break;
        case SCI_NEWLINE: seen.push_back("newline"); break;
        case SCI_TAB: seen.push_back("tab"); break;
        default: break;
        }
    }
    return seen;
}

class ViewDelivery : public SimulatedDesktopTest {
protected:
    void SetUp() override
    {
        SimulatedDesktopTest::SetUp();
        host.mainView = simulatedDesktop.windows[0].handle();
        host.secondView = simulatedDesktop.windows[1].handle();
        for (SimulatedWindow& window : simulatedDesktop.windows) window.view.editorView = true;
    }
    void TearDown() override
    {
        host.mainView = host.secondView = nullptr;
        SimulatedDesktopTest::TearDown();
    }
};

TEST_F(ViewDelivery, LineBreaksAndTabsAreDoneAsTheirKeysWouldInEitherView)
{
    struct Case {
        const char* name;
        std::u16string text;
        bool listOpen = false;
        std::uintptr_t mode = SC_SEL_STREAM;
        Selections selections{{0, 0}};
        Steps expected;
    };
    const std::intptr_t line = positionsPerLine;
    const Case cases[] = {
        {"CR LF is one line break", u"a\r\nb", false, SC_SEL_STREAM, {{0, 0}}, {"a", "newline", "b"}},
        {"a lone CR and a lone LF are one each", u"a\rb\nc\n\r", false, SC_SEL_STREAM, {{0, 0}},
         {"a", "newline", "b", "newline", "c", "newline", "newline"}},
        {"a tab", u"a\tb", false, SC_SEL_STREAM, {{0, 0}}, {"a", "tab", "b"}},
        {"other control characters stay characters", u"\x1B\b\x7F", false, SC_SEL_STREAM, {{0, 0}},
         {"\x1B", "\b", "\x7F"}},
        {"the list closed before a line break", u"a\nb", true, SC_SEL_STREAM, {{0, 0}},
         {"a", "cancel list", "newline", "b"}},
        {"and before a tab", u"\t", true, SC_SEL_STREAM, {{0, 0}}, {"cancel list", "tab"}},
        {"column carets made stream carets", u"a\nb", false, SC_SEL_RECTANGLE,
         {{0, 0}, {line, line}, {2 * line, 2 * line}}, {"a", "mode 0", "move extends 0", "newline", "b"}},
        {"thin carets too", u"\n", false, SC_SEL_THIN, {{5, 5}, {line + 5, line + 5}}, {"mode 0", "move extends 0", "newline"}},
        {"stream carets left as they are", u"\n", false, SC_SEL_STREAM, {{5, 5}, {line + 5, line + 5}}, {"newline"}},
        {"a selection over lines emptied before a tab", u"\tb", false, SC_SEL_STREAM, {{3, 2 * line + 1}},
         {"replace selection", "tab", "b"}},
        {"any of several", u"\t", false, SC_SEL_STREAM, {{3, 4}, {line, 3 * line}}, {"replace selection", "tab"}},
        {"a selection within a line is the tab's", u"\t", false, SC_SEL_STREAM, {{3, 9}}, {"tab"}},
        {"as are the column carets' lines", u"\t", false, SC_SEL_RECTANGLE, {{3, 5}, {line + 3, line + 5}}, {"tab"}},
        {"a selection over lines stays for a line break", u"\n", false, SC_SEL_STREAM, {{3, 2 * line}},
         {"newline"}},
    };
    for (int view = 0; view < 2; ++view) {
        for (const Case& c : cases) {
            SimulatedWindow& window = simulatedDesktop.windows[view];
            window.received.clear();
            window.view.autoCompletionOpen = c.listOpen;
            window.view.selectionMode = c.mode;
            window.view.selections = c.selections;
            deliverText(window.handle(), c.text);
            EXPECT_EQ(steps(window), c.expected) << c.name << ", view " << view;
            EXPECT_FALSE(window.view.moveExtendsSelection) << c.name << ": the arrows move the carets";
        }
    }
}

TEST_F(ViewDelivery, OtherWindowsGetEveryUnitAsACharacter)
{
    SimulatedWindow& find = simulatedDesktop.windows[1];
    host.secondView = nullptr; // the window stands for the Find dialog's field now
    find.view.editorView = false;
    find.view.autoCompletionOpen = true;
    deliverText(find.handle(), u"a\r\nb\tc");
    EXPECT_EQ(steps(find), (Steps{"a", "\\r", "\\n", "b", "\\t", "c"}));
    EXPECT_EQ(find.text, u"a\r\nb\tc");
}

// Typed as a person types: a letter, a key the view's key map takes (its
// control characters typed as characters would now be dropped), then a
// sequence whose text holds a tab and line breaks.
TEST_F(ViewDelivery, ATextWithLineBreaksAndTabsLandsRightAfterAKeyTheViewTook)
{
    simulatedDesktop.hook = keyboardMessageHook;
    definitions = {{"tt", "a\tb"}, {"sig", "Best regards,\r\nAda\nL."}};
    struct Case {
        const char* name;
        bool optionOn;
        std::u16string lineEnd;
        unsigned keyTaken;
        std::u16string keys;
        std::u16string text;
    };
    const Case cases[] = {
        {"a tab after Enter", true, u"\r\n", VK_RETURN, u"tt", u"x\r\na\tb"},
        {"line breaks after an arrow, the option off", false, u"\r\n", VK_LEFT, u"sig",
         u"xBest regards,\r\nAda\r\nL."},
        {"the document's own line end", true, u"\n", VK_TAB, u"sig", u"x\tBest regards,\nAda\nL."},
    };
    for (const Case& c : cases) {
        SimulatedWindow& view = focusedWindow();
        view.text.clear();
        view.view.preventControlCharacters = c.optionOn;
        view.view.lineEnd = c.lineEnd;
        typeKeys(u"x");
        tapKey(c.keyTaken);
        tapKey(VK_INSERT);
        typeKeys(c.keys);
        EXPECT_EQ(view.text, c.text) << c.name;
    }
}

// The model's own rules, which the editor showed: what its view drops.
TEST_F(ViewDelivery, TheViewDropsControlCharactersAsTheEditorsDoes)
{
    SimulatedWindow& view = focusedWindow();
    struct Case {
        const char* name;
        bool optionOn;
        bool afterKeyTaken;
        char16_t unit;
        bool taken;
    };
    const Case cases[] = {
        {"a tab, the option on", true, false, u'\t', false},
        {"DEL, the option on", true, false, 0x7F, false},
        {"a tab, the option off", false, false, u'\t', true},
        {"a line break after a key taken", false, true, u'\r', false},
        {"a letter after a key taken", false, true, u'a', true},
        {"a letter, the option on", true, false, u'a', true},
        {"U+0080 is no C0 character", true, true, 0x80, true},
    };
    for (const Case& c : cases) {
        view.text.clear();
        view.view.preventControlCharacters = c.optionOn;
        view.view.keyMapTookLastKey = c.afterKeyTaken;
        postMessage(WM_CHAR, c.unit, 1);
        pumpMessages();
        EXPECT_EQ(view.text, c.taken ? std::u16string(1, c.unit) : u"") << c.name;
    }
}

} // namespace
