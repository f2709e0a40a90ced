// The tool's entry point on Windows: arguments arrive as UTF-16 and become
// UTF-8; the standard streams are binary, so the output and the messages are
// byte for byte what the Linux tool prints (line feeds, no carriage returns).
#include "glyphon_main.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>

namespace {

// A surrogate unit without its partner keeps its three-byte form, which is
// not UTF-8: the notation then refuses it the way it refuses invalid UTF-8
// on Linux, instead of silently typing U+FFFD.
std::string argumentToUtf8(const wchar_t* argument)
{
    std::string out;
    for (const wchar_t* p = argument; *p; ++p) {
        char32_t c = static_cast<char16_t>(*p);
        if (c >= 0xD800 && c <= 0xDBFF && p[1] >= 0xDC00 && p[1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char16_t>(p[1]) - 0xDC00);
            ++p;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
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
    return argumentToUtf8((folder / L"glyphon-default.jsonc").c_str());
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
        for (int i = 1; i < argc; ++i) arguments.push_back(argumentToUtf8(argv[i]));
        return runGlyphon(arguments, std::cin, std::cout, std::cerr, shippedDefinitionsFile());
    } catch (const std::exception& failure) {
        std::cout.flush();
        std::cerr << "glyphon: " << failure.what() << '\n';
        return 2;
    }
}
