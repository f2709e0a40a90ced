#pragma once
// A console of the test's own (under Wine a real conhost on the null display
// driver) and a program run in it: each standard stream is either the
// console or a pipe of the test's. Afterwards the test reads what the
// console's screen shows, cell by cell, as UTF-16.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

enum class StreamKind { console, pipe };

struct ProgramRun {
    std::wstring program;                // full path
    std::vector<std::wstring> arguments; // quoted as the C runtime splits them
    std::wstring folder;                 // the working folder
    StreamKind in = StreamKind::pipe, out = StreamKind::pipe, err = StreamKind::pipe;
    std::string pipedInput;              // the bytes of a piped standard input
    std::vector<std::wstring> typedLines; // typed at the console (each then Enter), before Ctrl+Z and Enter
};

struct ProgramResult {
    bool started = false;
    DWORD exitCode = 0;
    std::string out, err;   // the bytes of the streams that were pipes
    std::wstring screen;    // the console's rows, trailing blanks and empty rows dropped, joined by line feeds
};

class ConsoleSession {
public:
    ConsoleSession();  // a new console, the process's standard handles kept as they were
    ~ConsoleSession(); // the console released

    bool ready() const { return screenBuffer != INVALID_HANDLE_VALUE && inputBuffer != INVALID_HANDLE_VALUE; }
    // Clears the screen and the input, runs the program to its end (at most a minute).
    ProgramResult run(const ProgramRun& request);

private:
    void clear();
    void type(const std::vector<std::wstring>& lines);
    std::wstring screen();

    HANDLE screenBuffer = INVALID_HANDLE_VALUE;
    HANDLE inputBuffer = INVALID_HANDLE_VALUE;
};

// A Unix path of the build as Wine names it (Z: drive, backslashes).
std::wstring windowsPath(const std::string& unixPath);
