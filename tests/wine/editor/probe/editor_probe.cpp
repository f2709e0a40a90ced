// A plug-in of the tests' own, loaded beside Glyphon in the editor (or in the
// test host): it answers questions about the editor from inside its process,
// where the menus, the focus, the documents and the host messages can be read.
// A question is a WM_COPYDATA of UTF-16 text to its window (class
// "GlyphonEditorProbe"), fields separated by tabs; the answer goes back as a
// WM_COPYDATA of UTF-16 text to the window named in wParam, before the
// question's SendMessage returns. Everything the host calls it with is also
// written to "probe-calls.log" beside the DLL, line by line as it happens, so
// that the order of start-up and exit can be read after the editor has gone.
#include <windows.h>

#include <fstream>
#include <string>
#include <vector>

#include "host/host_context.h"
#include "host/menu_table.h"
#include "probe_answers.h"
#include "probe_messages.h"
#include "probe_protocol.h"

namespace {

HINSTANCE instance = nullptr;
NppData hostWindows;
HWND probeWindow = nullptr;

void probeCommand() { logProbeCall(L"command Probe"); }

FuncItem items[1] = {{u"Probe", probeCommand, 0, false, nullptr}};

ProbeHost probeHost()
{
    return ProbeHost{static_cast<HWND>(hostWindows.nppHandle), static_cast<HWND>(hostWindows.scintillaMainHandle),
                     static_cast<HWND>(hostWindows.scintillaSecondHandle), probeWindow, &items[0].commandId};
}

std::wstring moduleFolder()
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(instance, path, MAX_PATH);
    std::wstring folder(path);
    return folder.substr(0, folder.find_last_of(L'\\'));
}

LRESULT CALLBACK probeProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == probeBusyMessage) {
        Sleep(static_cast<DWORD>(wParam));
        return 0;
    }
    if (message != WM_COPYDATA) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    if (data->dwData != probeQuestionTag) {
        return FALSE;
    }
    const std::wstring question(static_cast<const wchar_t*>(data->lpData), data->cbData / sizeof(wchar_t));
    std::wstring answer = answerQuestion(probeHost(), question);
    COPYDATASTRUCT reply{probeAnswerTag, static_cast<DWORD>(answer.size() * sizeof(wchar_t)), answer.data()};
    SendMessageW(reinterpret_cast<HWND>(wParam), WM_COPYDATA, reinterpret_cast<WPARAM>(window),
                 reinterpret_cast<LPARAM>(&reply));
    return TRUE;
}

void makeProbeWindow()
{
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = probeProcedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = probeWindowClass;
    RegisterClassW(&windowClass);
    // A hidden top-level window: another process finds it by its class.
    probeWindow = CreateWindowExW(0, probeWindowClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
}

} // namespace

void logProbeCall(const std::wstring& line)
{
    // UTF-8, one line per call.
    const int length = WideCharToMultiByte(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), bytes.data(), length, nullptr, nullptr);
    std::ofstream log((moduleFolder() + L"\\probe-calls.log").c_str(), std::ios::app | std::ios::binary);
    log << bytes << '\n';
}

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        instance = module;
    }
    return TRUE;
}

extern "C" __declspec(dllexport) void setInfo(NppData windows)
{
    hostWindows = windows;
    logProbeCall(L"setInfo");
}

extern "C" __declspec(dllexport) const wchar_t* getName()
{
    logProbeCall(L"getName");
    return L"Probe";
}

extern "C" __declspec(dllexport) FuncItem* getFuncsArray(int* count)
{
    logProbeCall(L"getFuncsArray");
    *count = 1;
    return items;
}

extern "C" __declspec(dllexport) void beNotified(NMHDR* header)
{
    if (header->hwndFrom != hostWindows.nppHandle) {
        return; // the views' own notifications (SCN_...) are not the host's
    }
    logProbeCall(describeNotification(probeHost(), header->code, header->idFrom));
    if (header->code == NPPN_READY && probeWindow == nullptr) {
        makeProbeWindow();
    }
    if (header->code == NPPN_SHUTDOWN && probeWindow != nullptr) {
        DestroyWindow(probeWindow);
        probeWindow = nullptr;
    }
}

extern "C" __declspec(dllexport) LRESULT messageProc(UINT, WPARAM, LPARAM) { return TRUE; }

extern "C" __declspec(dllexport) BOOL isUnicode()
{
    logProbeCall(L"isUnicode");
    return TRUE;
}
