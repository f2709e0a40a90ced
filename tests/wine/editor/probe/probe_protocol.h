#pragma once
// What the editor probe and the tests that ask it agree on: the probe's window
// class, the tags of questions and answers, and the message that keeps the
// editor busy.
#include <windows.h>

#include <string>
#include <vector>

inline constexpr wchar_t probeWindowClass[] = L"GlyphonEditorProbe";
inline constexpr ULONG_PTR probeQuestionTag = 0x47505251; // "GPRQ"
inline constexpr ULONG_PTR probeAnswerTag = 0x47505241;   // "GPRA"
// Posted to the probe's window: the editor's thread sleeps wParam milliseconds
// in it, busy as with a large file or a save, while input waits in its queue.
inline constexpr UINT probeBusyMessage = WM_APP + 0x47;

// The fields of a question or of an answer's line, separated by tabs.
inline std::vector<std::wstring> probeFields(const std::wstring& text)
{
    std::vector<std::wstring> parts;
    std::wstring::size_type start = 0;
    for (;;) {
        const auto tab = text.find(L'\t', start);
        parts.push_back(text.substr(start, tab == std::wstring::npos ? std::wstring::npos : tab - start));
        if (tab == std::wstring::npos) return parts;
        start = tab + 1;
    }
}
