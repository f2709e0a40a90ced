#include "console_session.h"

#include <thread>

namespace {

// The command line the C runtime splits back into these arguments.
std::wstring commandLine(const std::wstring& program, const std::vector<std::wstring>& arguments)
{
    std::wstring line = L"\"" + program + L"\"";
    for (const std::wstring& argument : arguments) {
        line += L" \"";
        std::size_t backslashes = 0;
        for (const wchar_t c : argument) {
            if (c == L'\\') {
                ++backslashes;
                continue;
            }
            // Backslashes before a quote are doubled, and the quote escaped.
            line.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
            backslashes = 0;
            line += c;
        }
        line.append(backslashes * 2, L'\\'); // before the closing quote
        line += L"\"";
    }
    return line;
}

HANDLE openConsole(const wchar_t* name, bool inheritable)
{
    SECURITY_ATTRIBUTES attributes{sizeof attributes, nullptr, inheritable ? TRUE : FALSE};
    return CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &attributes,
                       OPEN_EXISTING, 0, nullptr);
}

// A pipe whose child end is inheritable and whose own end is not.
struct Pipe {
    HANDLE ours = nullptr, child = nullptr;
    bool make(bool childReads)
    {
        SECURITY_ATTRIBUTES attributes{sizeof attributes, nullptr, TRUE};
        HANDLE read = nullptr, write = nullptr;
        if (!CreatePipe(&read, &write, &attributes, 0)) return false;
        ours = childReads ? write : read;
        child = childReads ? read : write;
        SetHandleInformation(ours, HANDLE_FLAG_INHERIT, 0);
        return true;
    }
};

void closeHandle(HANDLE& handle)
{
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    handle = nullptr;
}

void readAll(HANDLE pipe, std::string& into)
{
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(pipe, buffer, sizeof buffer, &read, nullptr) && read > 0) into.append(buffer, read);
}

INPUT_RECORD keyRecord(wchar_t character, bool down)
{
    INPUT_RECORD record{};
    record.EventType = KEY_EVENT;
    record.Event.KeyEvent.bKeyDown = down ? TRUE : FALSE;
    record.Event.KeyEvent.wRepeatCount = 1;
    record.Event.KeyEvent.uChar.UnicodeChar = character;
    record.Event.KeyEvent.wVirtualKeyCode = character == L'\r' ? VK_RETURN : 0;
    return record;
}

} // namespace

std::wstring windowsPath(const std::string& unixPath)
{
    std::wstring path = L"Z:";
    for (const char c : unixPath) path += c == '/' ? L'\\' : static_cast<wchar_t>(static_cast<unsigned char>(c));
    return path;
}

ConsoleSession::ConsoleSession()
{
    const HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    const HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    FreeConsole();
    const bool allocated = AllocConsole() != 0;
    // A new console takes over the standard handles: the test's own output stays where it went.
    SetStdHandle(STD_INPUT_HANDLE, in);
    SetStdHandle(STD_OUTPUT_HANDLE, out);
    SetStdHandle(STD_ERROR_HANDLE, err);
    if (!allocated) return;
    screenBuffer = openConsole(L"CONOUT$", false);
    inputBuffer = openConsole(L"CONIN$", false);
    // Wide and tall enough that no line of a test wraps and no row scrolls away.
    SetConsoleScreenBufferSize(screenBuffer, COORD{300, 400});
}

ConsoleSession::~ConsoleSession()
{
    closeHandle(screenBuffer);
    closeHandle(inputBuffer);
    FreeConsole();
}

void ConsoleSession::clear()
{
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(screenBuffer, &info);
    DWORD written = 0;
    FillConsoleOutputCharacterW(screenBuffer, L' ', static_cast<DWORD>(info.dwSize.X) * info.dwSize.Y, COORD{0, 0}, &written);
    SetConsoleCursorPosition(screenBuffer, COORD{0, 0});
    FlushConsoleInputBuffer(inputBuffer);
}

void ConsoleSession::type(const std::vector<std::wstring>& lines)
{
    std::wstring keys;
    for (const std::wstring& line : lines) keys += line + L"\r";
    keys += L"\x1A\r";
    std::vector<INPUT_RECORD> records;
    for (const wchar_t c : keys) {
        records.push_back(keyRecord(c, true));
        records.push_back(keyRecord(c, false));
    }
    DWORD written = 0;
    WriteConsoleInputW(inputBuffer, records.data(), static_cast<DWORD>(records.size()), &written);
}

std::wstring ConsoleSession::screen()
{
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(screenBuffer, &info);
    std::vector<std::wstring> rows;
    for (SHORT y = 0; y <= info.dwCursorPosition.Y && y < info.dwSize.Y; ++y) {
        std::wstring row(static_cast<std::size_t>(info.dwSize.X), L' ');
        DWORD read = 0;
        ReadConsoleOutputCharacterW(screenBuffer, row.data(), static_cast<DWORD>(row.size()), COORD{0, y}, &read);
        row.resize(read);
        while (!row.empty() && row.back() == L' ') row.pop_back();
        rows.push_back(row);
    }
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    std::wstring text;
    for (std::size_t i = 0; i < rows.size(); ++i) text += (i ? L"\n" : L"") + rows[i];
    return text;
}

ProgramResult ConsoleSession::run(const ProgramRun& request)
{
    ProgramResult result;
    clear();
    if (request.in == StreamKind::console) type(request.typedLines);

    Pipe in, out, err;
    HANDLE childIn = nullptr, childOut = nullptr, childErr = nullptr;
    if (request.in == StreamKind::console) {
        childIn = openConsole(L"CONIN$", true);
    } else if (in.make(true)) {
        childIn = in.child;
    }
    if (request.out == StreamKind::console) {
        childOut = openConsole(L"CONOUT$", true);
    } else if (out.make(false)) {
        childOut = out.child;
    }
    if (request.err == StreamKind::console) {
        childErr = openConsole(L"CONOUT$", true);
    } else if (err.make(false)) {
        childErr = err.child;
    }

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = childIn;
    startup.hStdOutput = childOut;
    startup.hStdError = childErr;
    PROCESS_INFORMATION process{};
    std::wstring line = commandLine(request.program, request.arguments);
    result.started = CreateProcessW(request.program.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                    request.folder.c_str(), &startup, &process) != 0;
    closeHandle(childIn);
    closeHandle(childOut);
    closeHandle(childErr);

    std::thread writer, outReader, errReader;
    if (in.ours) {
        writer = std::thread([&] {
            DWORD written = 0;
            if (result.started && !request.pipedInput.empty()) {
                WriteFile(in.ours, request.pipedInput.data(), static_cast<DWORD>(request.pipedInput.size()), &written, nullptr);
            }
            closeHandle(in.ours);
        });
    }
    if (out.ours) outReader = std::thread([&] { readAll(out.ours, result.out); });
    if (err.ours) errReader = std::thread([&] { readAll(err.ours, result.err); });
    if (result.started) {
        if (WaitForSingleObject(process.hProcess, 60000) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 99);
        GetExitCodeProcess(process.hProcess, &result.exitCode);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    for (std::thread* thread : {&writer, &outReader, &errReader}) {
        if (thread->joinable()) thread->join();
    }
    closeHandle(out.ours);
    closeHandle(err.ours);
    result.screen = screen();
    return result;
}
