#pragma once
// The real editor driven as a person drives it: a portable copy of the
// prepared editor folder (the release in plugins\Glyphon\, the probe beside
// it), started, typed at with real keys (SendInput while the editor is in
// front), read through the probe, photographed, and ended through its menu.
// Every wait is bounded; a step that cannot be done throws, which fails the
// test with the step's description.
#include <windows.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

// The folders run-in-editor.sh prepared (from its environment).
std::filesystem::path pristineEditorFolder();
std::filesystem::path screenshotFolder();

// A copy of the prepared editor folder of its own, which lives as long as the test.
class EditorInstallation {
public:
    explicit EditorInstallation(const std::wstring& name);
    const std::filesystem::path& folder() const { return root; }
    std::filesystem::path pluginFolder() const { return root / L"plugins" / L"Glyphon"; }
    std::filesystem::path configurationFile() const { return root / L"plugins" / L"Config" / L"Glyphon.json"; }
    // The file's bytes, or "(none)"; a path relative to the folder, or a whole one into it.
    std::string read(const std::filesystem::path& path) const;
    void write(const std::filesystem::path& path, const std::string& bytes) const;
    // The probe's record of the host's calls, one a line.
    std::vector<std::string> probeCalls() const;

private:
    std::filesystem::path root;
};

// A key with the modifiers held while it is tapped.
struct KeyChord {
    WORD key;
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
};

class RunningEditor {
public:
    // Starts notepad++.exe -multiInst -nosession in the installation and
    // waits until the probe answers and the main window is shown.
    explicit RunningEditor(const EditorInstallation& installation);
    // An editor still running at the end of a test is ended by force.
    ~RunningEditor();
    RunningEditor(const RunningEditor&) = delete;
    RunningEditor& operator=(const RunningEditor&) = delete;

    HWND mainWindow() const { return main; }

    // The probe's answer (see probe/probe_answers.h); throws when it gives none.
    std::wstring ask(const std::wstring& question) const;
    // Waits until the editor's thread has no input or posted message waiting.
    void settle() const;

    // Real key input: a key or chord, handled before the call returns.
    void tap(WORD key) const;
    void press(const KeyChord& chord) const;
    // A key held down until the keyboard repeats it `repeats` times, then
    // let go; each event handled before the next.
    void hold(WORD key, int repeats) const;
    // Plain text, the keys of the US layout typed in one go (as a quick
    // typist does), handled before the call returns.
    void typeText(const std::wstring& characters) const;
    // Glyphon key sequences written as the tests' tables write them, each key
    // handled before the next: each character a key of the US layout, "\x01"
    // for the Glyphon key, "\b" Backspace and "\x1B" Escape.
    void typeKeys(const std::wstring& keys, WORD glyphonKey = VK_INSERT) const;
    // The same keys (Insert for "\x01") at a person's pace, a key every
    // `msPerKey`, never waiting for the editor: when its thread is busy, they
    // wait in its queue. "\x1B" is Escape, "\r" Enter.
    void typeAtPace(const std::wstring& keys, DWORD msPerKey) const;

    // Runs a command of the editor's menus by keyboard as a person does:
    // F10, the top-level item, then down and right through the pop-ups,
    // checking the highlight through the probe at every step.
    void chooseMenu(std::initializer_list<std::wstring> path) const;

    // A visible top-level window of the editor's process with this title.
    HWND waitForWindow(const std::wstring& title, DWORD timeoutMs = 10000) const;
    bool waitUntilGone(HWND window, DWORD timeoutMs = 10000) const;
    // Waits until the probe's answer to `question` is `answer`; returns the last answer.
    std::wstring waitForAnswer(const std::wstring& question, const std::wstring& answer, DWORD timeoutMs = 5000) const;

    // A picture of the screen, name.png in the screenshot folder.
    void screenshot(const std::wstring& name) const;

    // File > Exit; waits for the process to end and returns its exit code.
    // With `discardChanges`, answers the editor's question to save a changed document with No.
    DWORD exitThroughMenu(bool discardChanges = false);
    bool running() const;

private:
    void bringToFront() const;
    std::vector<std::wstring> menuRows(const std::wstring& path) const;
    int highlighted(const std::wstring& path) const;

    PROCESS_INFORMATION process = {};
    HWND main = nullptr;
};

// Lines of a probe answer.
std::vector<std::wstring> answerLines(const std::wstring& answer);
std::string utf8(const std::wstring& text);
