// Texts with line breaks and tabs typed into the real editor's view as a
// user meets them: with the editor's option that drops control characters
// typed as characters on (its default) and off, in CR LF and LF documents,
// at a plain caret, three column carets and three multi-editing carets,
// right after a key the view took and with the auto-completion list open;
// a tab over a multi-line selection; and a text of 20,000 units before a
// key typed after it. First, what the view does with a control character
// posted to it, held against the tests' model of the view.
#include "in_editor.h"
#include "probe_client.h"

#include <cstdio>
#include <string>

namespace {

constexpr unsigned SCI_AUTOCSHOW = 2100;
constexpr unsigned SCI_SETTEXT = 2181;
constexpr unsigned SCI_SETEOLMODE = 2031;
constexpr unsigned SCI_GETLINEENDPOSITION = 2136;
constexpr unsigned SCI_POSITIONFROMLINE = 2167;
constexpr unsigned SCI_SETSELECTION = 2572;
constexpr unsigned SCI_ADDSELECTION = 2573;
constexpr unsigned SCI_SETRECTANGULARSELECTIONCARET = 2588;
constexpr unsigned SCI_SETRECTANGULARSELECTIONANCHOR = 2590;
constexpr unsigned SCI_GETSELECTIONEMPTY = 2650;
constexpr unsigned SC_EOL_CRLF = 0;
constexpr unsigned SC_EOL_LF = 2;

// 20,000 units: 250 lines of 78 letters, each ended by CR LF.
std::wstring longText()
{
    std::wstring text;
    for (int line = 0; line < 250; ++line) text += std::wstring(78, L'w') + L"\r\n";
    return text;
}

std::string longValue()
{
    std::string value;
    for (int line = 0; line < 250; ++line) value += std::string(78, 'w') + "\\r\\n";
    return value;
}

// "zn" is a line break between a and b, "zt" a tab, "zl" 20,000 units.
const std::string definitionsFile = "{ \"zn\": \"a\\r\\nb\", \"zt\": \"a\\tb\", \"zl\": \"" + longValue() + "\" }\n";

enum class Carets { plain, column, multi };
enum class Before { typed, keyTaken, listOpen };

const char* nameOf(Carets carets)
{
    return carets == Carets::plain ? "a plain caret" : carets == Carets::column ? "three column carets"
                                                                                 : "three multi-editing carets";
}

const char* nameOf(Before before)
{
    return before == Before::typed ? "as typed" : before == Before::keyTaken ? "right after End" : "the list open";
}

std::string jsonString(const std::wstring& text)
{
    std::string out = "\"";
    for (const wchar_t c : text) {
        if (c == L'\\' || c == L'"') out += '\\';
        out += static_cast<char>(c);
    }
    return out + "\"";
}

} // namespace

class LineBreaksInEditor : public InEditor {
protected:
    void SetUp() override
    {
        installation.write(L"lines.jsonc", definitionsFile);
        installation.write(installation.configurationFile(),
                           "{\r\n    \"*ConfigurationCompatibleVersion*\": 1,\r\n    \"*ConfigurationFor*\": \"Glyphon\",\r\n"
                           "    \"*ConfigurationVersion*\": 1,\r\n    \"GlyphonEnabled\": true,\r\n"
                           "    \"UserDefinitionsEnabled\": true,\r\n    \"UserDefinitionsFile\": " +
                               jsonString((installation.folder() / L"lines.jsonc").wstring()) + "\r\n}");
    }

    std::wstring sci(unsigned message, long long wParam, long long lParam) const
    {
        return editor->ask(L"sci\t" + std::to_wstring(message) + L"\t" + std::to_wstring(wParam) + L"\t" +
                           std::to_wstring(lParam));
    }
    long long position(unsigned message, int line) const { return std::stoll(sci(message, line, 0)); }

    // The document, its line end and the carets at the ends of its lines.
    void prepare(unsigned eolMode, Carets carets, Before before) const
    {
        const std::wstring eol = eolMode == SC_EOL_CRLF ? L"\r\n" : L"\n";
        const int lines = carets == Carets::plain ? 1 : 3;
        std::wstring text;
        for (int line = 0; line < lines; ++line) text += (line ? eol : L"") + L"  x" + std::to_wstring(line + 1);
        sci(SCI_SETEOLMODE, eolMode, 0);
        editor->ask(L"sci-text\t" + std::to_wstring(SCI_SETTEXT) + L"\t0\t" + text);
        if (carets == Carets::column) {
            sci(SCI_SETRECTANGULARSELECTIONANCHOR, position(SCI_GETLINEENDPOSITION, 0), 0);
            sci(SCI_SETRECTANGULARSELECTIONCARET, position(SCI_GETLINEENDPOSITION, 2), 0);
        } else {
            for (int line = 0; line < lines; ++line) {
                const long long end = position(SCI_GETLINEENDPOSITION, line);
                sci(line == 0 ? SCI_SETSELECTION : SCI_ADDSELECTION, end, end);
            }
        }
        if (before == Before::keyTaken) editor->tap(VK_END);
        if (before == Before::listOpen) {
            editor->ask(L"sci-text\t" + std::to_wstring(SCI_AUTOCSHOW) + L"\t0\talpha beta");
        }
    }

    // What the view makes of a character message posted to it, as the
    // tests' model of the view has it (platform/sim/simulated_view.h).
    void checkTheModel(bool optionOn)
    {
        const struct {
            const char* name;
            bool afterKeyTaken;
            wchar_t unit;
            bool taken;
        } rows[] = {
            {"a tab", false, L'\t', !optionOn},
            {"DEL", false, 0x7F, !optionOn},
            {"a line break after a key taken", true, L'\r', false},
            {"a tab after a key taken", true, L'\t', false},
            {"a letter after a key taken", true, L'q', true},
            {"U+0080, no C0 character", true, 0x80, true},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(optionOn ? "option on, " : "option off, ") + row.name);
            prepare(SC_EOL_CRLF, Carets::plain, Before::typed);
            if (!row.afterKeyTaken) editor->typeText(L"z"); // a key the view's key map leaves alone
            else editor->tap(VK_END);
            editor->ask(L"post\t" + std::to_wstring(WM_CHAR) + L"\t" + std::to_wstring(row.unit) + L"\t1");
            editor->settle();
            const std::wstring before = row.afterKeyTaken ? L"  x1" : L"  x1z";
            const std::wstring expected = row.taken ? before + std::wstring(1, row.unit) : before;
            EXPECT_EQ(editor->waitForAnswer(L"text", expected, 1000), expected);
        }
    }

    // Every row of the table, in the editor as it runs.
    void typeTheTable(const char* option, bool withLongText)
    {
        for (const unsigned eolMode : {SC_EOL_CRLF, SC_EOL_LF}) {
            const std::wstring eol = eolMode == SC_EOL_CRLF ? L"\r\n" : L"\n";
            for (const Carets carets : {Carets::plain, Carets::column, Carets::multi}) {
                for (const Before before : {Before::typed, Before::keyTaken, Before::listOpen}) {
                    const int lines = carets == Carets::plain ? 1 : 3;
                    for (const bool tab : {false, true}) {
                        SCOPED_TRACE(std::string(option) + ", " + (eolMode == SC_EOL_CRLF ? "CR LF" : "LF") + ", " +
                                     nameOf(carets) + ", " + nameOf(before) + (tab ? ", a tab" : ", a line break"));
                        prepare(eolMode, carets, before);
                        editor->typeKeys(tab ? L"\x01zt" : L"\x01zn");
                        std::wstring expected;
                        for (int line = 0; line < lines; ++line) {
                            // The line break keeps the line's indentation (the editor's auto-indent).
                            expected += (line ? eol : L"") + L"  x" + std::to_wstring(line + 1) +
                                        (tab ? L"a\tb" : L"a" + eol + L"  b");
                        }
                        EXPECT_EQ(editor->waitForAnswer(L"text", expected), expected);
                        // The arrows go on moving the carets, as after Enter, and select nothing.
                        editor->tap(VK_LEFT);
                        EXPECT_EQ(sci(SCI_GETSELECTIONEMPTY, 0, 0), L"1");
                    }
                }
            }
            // A tab over a selection of lines replaces it, never indents them.
            SCOPED_TRACE(std::string(option) + ", a tab over a multi-line selection");
            prepare(eolMode, Carets::multi, Before::typed);
            sci(SCI_SETSELECTION, position(SCI_POSITIONFROMLINE, 2) + 3, 2);
            editor->typeKeys(L"\x01zt");
            EXPECT_EQ(editor->waitForAnswer(L"text", L"  a\tb3"), L"  a\tb3");
        }
        if (!withLongText) return;
        // 20,000 units whole, in order, before a letter typed right after the sequence.
        SCOPED_TRACE(std::string(option) + ", 20,000 units");
        prepare(SC_EOL_CRLF, Carets::plain, Before::typed);
        editor->ask(L"sci-text\t" + std::to_wstring(SCI_SETTEXT) + L"\t0\t");
        const DWORD typedAt = GetTickCount();
        editor->typeAtPace(L"\x01zly", 20);
        const std::wstring expected = longText() + L"y";
        ASSERT_EQ(expected.size(), 20001u);
        // The editor stays busy while the text goes in: it answers when it can.
        std::wstring typed;
        while (typed != expected && GetTickCount() - typedAt < 180000) {
            if (const std::optional<std::wstring> answer = askProbe(L"text", 10000)) typed = *answer;
            Sleep(200);
        }
        std::printf("%s: 20,000 units typed in %lu ms\n", option, static_cast<unsigned long>(GetTickCount() - typedAt));
        EXPECT_EQ(typed.size(), expected.size());
        EXPECT_TRUE(typed == expected) << "the first 40 units: " << utf8(typed.substr(0, 40));
    }
};

TEST_F(LineBreaksInEditor, LineBreaksAndTabsArriveAsTheirKeysWouldWithTheOptionOnAndOff)
{
    start();
    ASSERT_TRUE(enabledChecked());
    checkTheModel(true);
    typeTheTable("option on", true);
    exitEditor(true);

    std::string config = installation.read(L"config.xml");
    const auto at = config.find("npcNoInputC0=\"yes\"");
    ASSERT_NE(at, std::string::npos) << "the option is on by default";
    config.replace(at, std::string("npcNoInputC0=\"yes\"").size(), "npcNoInputC0=\"no\"");
    installation.write(L"config.xml", config);
    start();
    checkTheModel(false);
    typeTheTable("option off", false);
    exitEditor(true);
}
