// The tool's entry point on Windows: arguments arrive as UTF-16 and become
// UTF-8; the standard streams are binary, so the output and the messages are
// byte for byte what the Linux tool prints (line feeds, no carriage returns).
#include "glyphon_main.h"
#include "text_utf8.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>

namespace {

std::string wideArgumentToUtf8(const wchar_t* argument)
{
    const std::wstring wide(argument);
    return ::argumentToUtf8(std::u16string(wide.begin(), wide.end()));
}

// The shipped default definitions file lies beside the executable.
std::string shippedDefinitionsFile()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return "glyphon-default.jsonc";
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return wideArgumentToUtf8((folder / L"glyphon-default.jsonc").c_str());
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    std::ios::sync_with_stdio(false);
    try {
        std::vector<std::string> arguments;
        for (int i = 1; i < argc; ++i) arguments.push_back(wideArgumentToUtf8(argv[i]));
        return runGlyphon(arguments, std::cin, std::cout, std::cerr, shippedDefinitionsFile());
    } catch (const std::exception& failure) {
        std::cout.flush();
        std::cerr << "glyphon: " << failure.what() << '\n';
        return 2;
    }
}
