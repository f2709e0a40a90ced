// glyphon.exe in a real console under Wine: a stream that is the console is
// written and read as UTF-16 (the screen holds the characters themselves,
// whatever the code page), and a stream that is a pipe carries the bytes the
// Linux tool writes, held to the same expected files.
#include "console_session.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

const std::string dataFolder = GLYPHON_SOURCE_DIR "/tests/cli/data";

std::string bytesOf(const std::string& name)
{
    std::ifstream file(dataFolder + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::wstring wide(const std::string& utf8)
{
    std::wstring text(utf8.size(), L'\0');
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(),
                                           static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// What the screen shows of a file's lines: the text without its last line feed.
std::wstring screenOf(const std::string& name)
{
    std::wstring text = wide(bytesOf(name));
    if (!text.empty() && text.back() == L'\n') text.pop_back();
    return text;
}

std::vector<std::wstring> lines(const std::string& name)
{
    std::vector<std::wstring> found;
    std::wstring text = wide(bytesOf(name));
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(L'\n', start)) != std::wstring::npos; start = end + 1) {
        found.push_back(text.substr(start, end - start));
    }
    return found;
}

constexpr StreamKind console = StreamKind::console;
constexpr StreamKind pipe = StreamKind::pipe;

struct ConsoleCase {
    const char* what;
    std::vector<std::wstring> arguments;
    StreamKind in, out, err;
    std::string pipedInput;              // the bytes given to a piped input
    std::vector<std::wstring> typedLines; // typed at a console input
    std::string out_;                    // expected bytes of a piped output
    std::string err_;                    // expected bytes of a piped error stream
    std::optional<std::wstring> screen;  // expected screen (nothing: not compared)
    DWORD exitCode;
};

std::vector<std::wstring> typeArguments()
{
    std::vector<std::wstring> arguments = {L"type", L"--definitions", L"typing-definitions.jsonc", L"--"};
    for (const std::wstring& line : lines("typing-arguments.txt")) arguments.push_back(line);
    return arguments;
}

class GlyphonInAConsole : public testing::Test {
protected:
    static void SetUpTestSuite() { session = new ConsoleSession; }
    static void TearDownTestSuite()
    {
        delete session;
        session = nullptr;
    }
    static ConsoleSession* session;
};
ConsoleSession* GlyphonInAConsole::session = nullptr;

TEST_F(GlyphonInAConsole, EachStreamIsWideOnTheConsoleAndBytesInAPipe)
{
    ASSERT_TRUE(session->ready()) << "Wine gave the test no console";
    const std::wstring typingDefinitions = L"typing-definitions.jsonc";
    const std::vector<ConsoleCase> cases = {
        {"typed results on the console", typeArguments(), pipe, console, pipe, "", {}, "", "",
         screenOf("typing-arguments.expected"), 0},
        {"typed results in a pipe, the same bytes as on Linux", typeArguments(), pipe, pipe, console, "", {},
         bytesOf("typing-arguments.expected"), "", L"", 0},
        {"a listing on the console", {L"list", L"--definitions", typingDefinitions}, pipe, console, pipe, "", {}, "", "",
         screenOf("list-table.expected"), 0},
        {"a check on the console", {L"check", L"check-rules.jsonc"}, pipe, console, pipe, "", {}, "", "",
         screenOf("check-rules.expected"), 1},
        {"a message on the console, nothing in the piped output", {L"check", L"missing-\u00E9\U0001F600.jsonc"}, pipe,
         pipe, console, "", {}, "", "", L"glyphon: cannot read missing-\u00E9\U0001F600.jsonc", 2},
        {"a message in a pipe", {L"check", L"missing-\u00E9.jsonc"}, pipe, console, pipe, "", {}, "",
         "glyphon: cannot read missing-\xC3\xA9.jsonc\n", L"", 2},
        {"lines typed at the console, answers in a pipe",
         {L"type", L"--definitions", typingDefinitions}, console, pipe, pipe, "",
         {L"s s", L"e '", L"\U0001F600 \u00E9", L"a \\q", L"\u00E9 '"},
         "\"\xC3\x9F\"\n\"\xC3\xA9\"\n\"\xF0\x9F\x98\x80\xC3\xA9\"\nnull\n\"\xC3\xA9\xCC\x81\"\n",
         "glyphon: line 4, column 3: unknown escape \\q\n", std::nullopt, 2},
        {"lines typed at the console, answered on it line by line", {L"type", L"--definitions", typingDefinitions},
         console, console, console, "", {L"s s", L"\u00E9"}, "", "", L"s s\n\"\u00DF\"\n\u00E9\n\"\u00E9\"\n^Z", 0},
        {"piped lines answered on the console", {L"type", L"--definitions", typingDefinitions}, pipe, console, pipe,
         bytesOf("typing-batch.txt"), {}, "", bytesOf("typing-batch.expected-errors"), screenOf("typing-batch.expected"), 2},
    };
    const std::wstring program = windowsPath(GLYPHON_TOOL);
    for (const ConsoleCase& c : cases) {
        ProgramRun run;
        run.program = program;
        run.arguments = c.arguments;
        run.folder = windowsPath(dataFolder);
        run.in = c.in;
        run.out = c.out;
        run.err = c.err;
        run.pipedInput = c.pipedInput;
        run.typedLines = c.typedLines;
        const ProgramResult result = session->run(run);
        ASSERT_TRUE(result.started) << c.what << ": " << GLYPHON_TOOL << " did not start";
        EXPECT_EQ(result.exitCode, c.exitCode) << c.what;
        if (c.out == pipe) {
            EXPECT_EQ(result.out, c.out_) << c.what;
        }
        if (c.err == pipe) {
            EXPECT_EQ(result.err, c.err_) << c.what;
        }
        if (c.screen) {
            EXPECT_EQ(result.screen, *c.screen) << c.what;
        }
    }
}

} // namespace
