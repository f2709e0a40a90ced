// The tool's entry point on Windows: arguments arrive as UTF-16 and become
// UTF-8. A console is written and read as UTF-16; redirected streams are
// binary, so the output and the messages are byte for byte what the Linux
// tool prints (line feeds, no carriage returns).
#include "glyphon_main.h"
#include "shared/text_utf8.h"
#include "standard_streams.h"

#include <windows.h>

#include <exception>
#include <filesystem>
#include <ostream>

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
    StandardStreams streams;
    try {
        std::vector<std::string> arguments;
        for (int i = 1; i < argc; ++i) arguments.push_back(wideArgumentToUtf8(argv[i]));
        return runGlyphon(arguments, streams.in(), streams.out(), streams.err(), shippedDefinitionsFile());
    } catch (const std::exception& failure) {
        streams.out().flush();
        streams.err() << "glyphon: " << failure.what() << '\n';
        return 2;
    }
}
