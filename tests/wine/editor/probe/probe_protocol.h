#pragma once
// What the editor probe and the tests that ask it agree on: the probe's window
// class, the tags of questions and answers, and the host's notification codes
// the probe acts on itself.
#include <windows.h>

inline constexpr wchar_t probeWindowClass[] = L"GlyphonEditorProbe";
inline constexpr ULONG_PTR probeQuestionTag = 0x47505251; // "GPRQ"
inline constexpr ULONG_PTR probeAnswerTag = 0x47505241;   // "GPRA"
inline constexpr UINT probeReadyCode = 1001;              // NPPN_READY: the window is made
inline constexpr UINT probeShutdownCode = 1009;           // NPPN_SHUTDOWN: the window goes
