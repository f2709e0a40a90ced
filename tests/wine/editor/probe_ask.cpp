// Asks the editor probe one question from the command line and prints the
// answer: for a person looking at a running editor under Wine.
//   probe_ask QUESTION [FIELD ...]   fields are joined with tabs
#include <windows.h>

#include <cstdio>
#include <string>

#include "probe_client.h"

int wmain(int argc, wchar_t** argv)
{
    std::wstring question;
    for (int index = 1; index < argc; ++index) {
        if (index > 1) question += L'\t';
        question += argv[index];
    }
    const std::optional<std::wstring> answer = askProbe(question, 5000);
    if (!answer) {
        std::fprintf(stderr, "probe_ask: no probe answered (is the editor running with the probe plug-in?)\n");
        return 1;
    }
    const int length = WideCharToMultiByte(CP_UTF8, 0, answer->data(), static_cast<int>(answer->size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, answer->data(), static_cast<int>(answer->size()), bytes.data(), length, nullptr,
                        nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fputc('\n', stdout);
    return 0;
}
