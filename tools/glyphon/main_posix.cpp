// The tool's entry point on Linux: arguments are UTF-8 already.
#include "glyphon_main.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <system_error>

namespace {

// The shipped default definitions file lies beside the executable.
std::string shippedDefinitionsFile(const char* argv0)
{
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) executable = std::filesystem::absolute(argv0, error);
    return (executable.parent_path() / "glyphon-default.jsonc").string();
}

} // namespace

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        return runGlyphon(arguments, std::cin, std::cout, std::cerr, shippedDefinitionsFile(argv[0]));
    } catch (const std::exception& failure) {
        std::cout.flush();
        std::cerr << "glyphon: " << failure.what() << '\n';
        return 2;
    }
}
