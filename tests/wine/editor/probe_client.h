#pragma once
// The asking side of the editor probe: finds the probe's window (in another
// process or in this one) and sends it a question; the answer comes back
// before the call returns.
#include <windows.h>

#include <optional>
#include <string>

// The probe's window, waiting up to `timeoutMs` for it to appear; null if it did not.
HWND findProbe(DWORD timeoutMs);

// The probe's answer, or nothing when no probe window exists (or it did not
// answer within `timeoutMs` while the editor was busy).
std::optional<std::wstring> askProbe(const std::wstring& question, DWORD timeoutMs = 5000);
