#include "editor_session.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "keyboard_typing.h"
#include "probe/probe_protocol.h"
#include "probe_client.h"

namespace {

constexpr DWORD startTimeoutMs = 30000;
constexpr DWORD exitTimeoutMs = 20000;
constexpr DWORD settleTimeoutMs = 5000;

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what); }

// A Unix path from run-in-editor.sh, as Wine's drive Z: shows it.
std::filesystem::path folderFromEnvironment(const wchar_t* name)
{
    wchar_t value[1024] = {};
    if (GetEnvironmentVariableW(name, value, 1024) == 0) {
        fail("the environment names no " + utf8(name) + ": run the real-editor test through run-in-editor.sh");
    }
    std::wstring path(value);
    if (!path.empty() && path[0] == L'/') path = L"Z:" + path;
    for (wchar_t& c : path) {
        if (c == L'/') c = L'\\';
    }
    return path;
}

struct WindowSearch {
    DWORD processId;
    const std::wstring* title; // null: the main window (class "Notepad++")
    HWND found;
};

BOOL CALLBACK findProcessWindow(HWND window, LPARAM parameter)
{
    auto* search = reinterpret_cast<WindowSearch*>(parameter);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId != search->processId || !IsWindowVisible(window)) return TRUE;
    wchar_t text[512] = {};
    if (search->title != nullptr) {
        GetWindowTextW(window, text, 512);
        if (*search->title != text) return TRUE;
    } else {
        GetClassNameW(window, text, 512);
        if (std::wstring(text) != L"Notepad++") return TRUE;
    }
    search->found = window;
    return FALSE;
}

HWND processWindow(DWORD processId, const std::wstring* title)
{
    WindowSearch search{processId, title, nullptr};
    EnumWindows(findProcessWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void sendInputs(const std::vector<INPUT>& inputs)
{
    if (SendInput(static_cast<UINT>(inputs.size()), const_cast<INPUT*>(inputs.data()), sizeof(INPUT)) != inputs.size()) {
        fail("SendInput refused a key");
    }
}

// The key events of one chord: modifiers down, the key down and up, modifiers up.
void appendChord(std::vector<INPUT>& inputs, const KeyChord& chord)
{
    std::vector<WORD> held;
    if (chord.ctrl) held.push_back(VK_CONTROL);
    if (chord.alt) held.push_back(VK_MENU);
    if (chord.shift) held.push_back(VK_SHIFT);
    for (const WORD key : held) inputs.push_back(keyInput(key, false));
    inputs.push_back(keyInput(chord.key, false));
    inputs.push_back(keyInput(chord.key, true));
    for (auto key = held.rbegin(); key != held.rend(); ++key) inputs.push_back(keyInput(*key, true));
}

KeyChord chordTyping(wchar_t character)
{
    const SHORT key = VkKeyScanW(character);
    if (key == -1) fail("no key of the US layout types U+" + std::to_string(static_cast<int>(character)));
    return KeyChord{static_cast<WORD>(key & 0xFF), (key & 0x200) != 0, (key & 0x400) != 0, (key & 0x100) != 0};
}

} // namespace

std::string utf8(const std::wstring& text)
{
    if (text.empty()) return {};
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), length, nullptr, nullptr);
    return bytes;
}

std::vector<std::wstring> answerLines(const std::wstring& answer)
{
    std::vector<std::wstring> lines;
    std::wstring::size_type start = 0;
    while (start < answer.size()) {
        const auto end = answer.find(L'\n', start);
        lines.push_back(answer.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
        if (end == std::wstring::npos) break;
        start = end + 1;
    }
    return lines;
}

std::filesystem::path pristineEditorFolder() { return folderFromEnvironment(L"GLYPHON_EDITOR_PRISTINE"); }

std::filesystem::path screenshotFolder() { return folderFromEnvironment(L"GLYPHON_EDITOR_SCREENSHOTS"); }

EditorInstallation::EditorInstallation(const std::wstring& name) : root(folderFromEnvironment(L"GLYPHON_EDITOR_WORK") / name)
{
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
    std::filesystem::copy(pristineEditorFolder(), root, std::filesystem::copy_options::recursive);
}

std::string EditorInstallation::read(const std::filesystem::path& path) const
{
    std::ifstream file(root / path, std::ios::binary); // a whole path stays as it is
    if (!file) return "(none)";
    return std::string(std::istreambuf_iterator<char>(file), {});
}

void EditorInstallation::write(const std::filesystem::path& path, const std::string& bytes) const
{
    std::filesystem::create_directories((root / path).parent_path());
    std::ofstream(root / path, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<std::string> EditorInstallation::probeCalls() const
{
    std::vector<std::string> lines;
    std::ifstream log(root / L"plugins" / L"GlyphonProbe" / L"probe-calls.log", std::ios::binary);
    for (std::string line; std::getline(log, line);) lines.push_back(line);
    return lines;
}

RunningEditor::RunningEditor(const EditorInstallation& installation)
{
    if (findProbe(0) != nullptr) fail("an editor with the probe is running already");
    const std::filesystem::path program = installation.folder() / L"notepad++.exe";
    std::wstring commandLine = L"\"" + program.wstring() + L"\" -multiInst -nosession";
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        installation.folder().c_str(), &startup, &process)) {
        fail("cannot start " + program.string() + " (error " + std::to_string(GetLastError()) + ")");
    }
    const DWORD start = GetTickCount();
    while ((main = processWindow(process.dwProcessId, nullptr)) == nullptr || findProbe(0) == nullptr) {
        if (WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0) fail("the editor ended while it started");
        if (GetTickCount() - start > startTimeoutMs) fail("the editor showed no window with the probe within 30 s");
        Sleep(100);
    }
    settle();
}

RunningEditor::~RunningEditor()
{
    if (running()) {
        TerminateProcess(process.hProcess, 99);
        WaitForSingleObject(process.hProcess, exitTimeoutMs);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

bool RunningEditor::running() const { return WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT; }

std::wstring RunningEditor::ask(const std::wstring& question) const
{
    const std::optional<std::wstring> answer = askProbe(question, 10000);
    if (!answer) fail("the probe gave no answer to \"" + utf8(question) + "\"");
    return *answer;
}

void RunningEditor::settle() const
{
    const DWORD start = GetTickCount();
    int quiet = 0;
    while (quiet < 2) {
        if (GetTickCount() - start > settleTimeoutMs) fail("the editor was still busy after 5 s");
        const std::optional<std::wstring> answer = askProbe(L"idle", 10000);
        if (!answer) {
            if (findProbe(0) == nullptr) return; // the editor is shutting down: nothing more comes
            fail("the probe gave no answer while the editor was running");
        }
        quiet = *answer == L"idle" ? quiet + 1 : 0;
        Sleep(20);
    }
}

void RunningEditor::bringToFront() const
{
    DWORD processId = 0;
    GetWindowThreadProcessId(GetForegroundWindow(), &processId);
    if (processId == process.dwProcessId) return;
    SetForegroundWindow(main);
    const DWORD start = GetTickCount();
    while (GetForegroundWindow() != main) {
        if (GetTickCount() - start > 3000) fail("the editor's window did not come to the front");
        Sleep(20);
    }
    settle();
}

void RunningEditor::tap(WORD key) const { press(KeyChord{key}); }

void RunningEditor::press(const KeyChord& chord) const
{
    bringToFront();
    std::vector<INPUT> inputs;
    appendChord(inputs, chord);
    sendInputs(inputs);
    settle();
}

void RunningEditor::hold(WORD key, int repeats) const
{
    bringToFront();
    // A press while the key is down is the keyboard's auto-repeat.
    for (int press = 0; press <= repeats; ++press) {
        sendInputs({keyInput(key, false)});
        settle();
    }
    sendInputs({keyInput(key, true)});
    settle();
}

void RunningEditor::typeText(const std::wstring& characters) const
{
    bringToFront();
    std::vector<INPUT> inputs;
    for (const wchar_t character : characters) appendChord(inputs, chordTyping(character));
    sendInputs(inputs);
    settle();
}

void RunningEditor::typeKeys(const std::wstring& keys, WORD glyphonKey) const
{
    for (const wchar_t key : keys) {
        if (key == L'\x01') {
            tap(glyphonKey);
        } else if (key == L'\b') {
            tap(VK_BACK);
        } else if (key == L'\x1B') {
            tap(VK_ESCAPE);
        } else {
            press(chordTyping(key));
        }
    }
}

void RunningEditor::typeAtPace(const std::wstring& keys, DWORD msPerKey) const
{
    bringToFront();
    for (const wchar_t character : keys) {
        std::vector<INPUT> inputs;
        appendChord(inputs, character == L'\x01' ? KeyChord{VK_INSERT} : chordTyping(character));
        sendInputs(inputs);
        Sleep(msPerKey);
    }
}

std::vector<std::wstring> RunningEditor::menuRows(const std::wstring& path) const
{
    const std::wstring answer = ask(path.empty() ? L"menu" : L"menu\t" + path);
    if (answer == L"no such menu") fail("the editor has no menu " + utf8(path));
    return answerLines(answer);
}

int RunningEditor::highlighted(const std::wstring& path) const
{
    const std::vector<std::wstring> rows = menuRows(path);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (probeFields(rows[index]).at(2).find(L'H') != std::wstring::npos) return static_cast<int>(index);
    }
    return -1;
}

void RunningEditor::chooseMenu(std::initializer_list<std::wstring> path) const
{
    bringToFront();
    std::wstring menu; // the menu whose items are being walked: "" is the menu bar
    std::size_t level = 0;
    tap(VK_F10);
    for (const std::wstring& name : path) {
        const std::vector<std::wstring> rows = menuRows(menu);
        int target = -1;
        for (std::size_t index = 0; index < rows.size(); ++index) {
            if (probeFields(rows[index]).at(1) == name) target = static_cast<int>(index);
        }
        if (target < 0) fail("no item " + utf8(name) + " in the menu " + utf8(menu));
        const WORD next = level == 0 ? VK_RIGHT : VK_DOWN;
        for (int step = 0; highlighted(menu) != target; ++step) {
            if (step > static_cast<int>(rows.size()) * 2) {
                fail("the highlight never reached " + utf8(name) + " in the menu " + utf8(menu));
            }
            tap(next);
        }
        const bool last = level + 1 == path.size();
        tap(last ? VK_RETURN : (level == 0 ? VK_DOWN : VK_RIGHT));
        menu += (menu.empty() ? L"" : L">") + name;
        ++level;
    }
}

HWND RunningEditor::waitForWindow(const std::wstring& title, DWORD timeoutMs) const
{
    const DWORD start = GetTickCount();
    for (;;) {
        if (HWND window = processWindow(process.dwProcessId, &title)) {
            settle();
            return window;
        }
        if (GetTickCount() - start > timeoutMs) fail("no window \"" + utf8(title) + "\" appeared");
        Sleep(50);
    }
}

bool RunningEditor::waitUntilGone(HWND window, DWORD timeoutMs) const
{
    const DWORD start = GetTickCount();
    while (IsWindow(window) && IsWindowVisible(window)) {
        if (GetTickCount() - start > timeoutMs) return false;
        Sleep(50);
    }
    settle();
    return true;
}

std::wstring RunningEditor::waitForAnswer(const std::wstring& question, const std::wstring& answer,
                                          DWORD timeoutMs) const
{
    const DWORD start = GetTickCount();
    std::wstring last;
    while ((last = ask(question)) != answer && GetTickCount() - start < timeoutMs) Sleep(50);
    return last;
}

void RunningEditor::screenshot(const std::wstring& name) const
{
    settle();
    // What the windows painted reaches the X server once the editor's loop has run.
    RedrawWindow(GetDesktopWindow(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    Sleep(300);
    settle();
    const std::filesystem::path folder = screenshotFolder();
    const std::filesystem::path taken = folder / (name + L".taken");
    { std::ofstream ready(folder / (name + L".ready")); }
    for (int wait = 0; wait < 200 && !std::filesystem::exists(taken); ++wait) Sleep(50);
    if (!std::filesystem::exists(taken)) fail("no screenshot of " + utf8(name) + " was taken");
}

DWORD RunningEditor::exitThroughMenu(bool discardChanges)
{
    chooseMenu({L"File", L"Exit"});
    const DWORD start = GetTickCount();
    bool answered = false;
    while (WaitForSingleObject(process.hProcess, 50) != WAIT_OBJECT_0) {
        if (GetTickCount() - start > exitTimeoutMs) fail("the editor had not ended 20 s after File > Exit");
        // The editor asks whether to save a changed document: No.
        const std::wstring title = L"Save";
        if (discardChanges && !answered && processWindow(process.dwProcessId, &title) != nullptr) {
            Sleep(200);
            press(KeyChord{'N'});
            answered = true;
        }
    }
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    return code;
}
