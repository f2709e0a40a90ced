#pragma once
// The test host: a real Windows program standing in for the editor. It has a
// visible main window whose host messages the host double answers and
// records, two editing views, one modeless dialog with an edit box (like the
// editor's Find dialog), and it takes a plug-in as the editor does: from
// plugins\<Name>\<Name>.dll under its plug-in home directory, after checking
// the file and its exports; it calls the plug-in's exports in the editor's
// order, builds the plug-in's menu, sends its notifications and runs its menu
// commands through the FuncItem pointers.
#include <windows.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "host/host_context.h"
#include "host/host_messages.h"
#include "host/menu_table.h"
#include "platform/sim/editing_views.h"
#include "platform/sim/host_double.h"
#include "owned_window.h"
#include "support/test_folder.h"
#include "view_window.h"

class TestHost {
public:
    // The main window, the views and the modeless dialog, and an empty
    // plug-in home directory with a configuration directory in a fresh folder.
    // The main view shows a new document and is current; the second view
    // shows none until one is opened there, as in the editor.
    TestHost();
    // Shuts a plug-in still loaded down in the editor's order.
    ~TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    // Answers and records every host message sent to the main window.
    HostDouble answers;
    // The documents the views show and their direct status function, which
    // records every direct call and reports a status a test can force.
    EditingViews editing{answers};

    HWND mainWindow() const { return window; }
    ViewWindow& view(int index) { return *views[index]; }
    HWND findDialog() const { return dialog; }
    HWND findEdit() const { return dialogEdit; }
    std::wstring findText() const;
    // Every key message the dialog's edit box received.
    std::vector<KeyMessage> findKeyMessages;

    // The folders as the editor names them.
    const std::u16string& pluginHomePath() const { return answers.pluginHomePath; }
    const std::u16string& configurationDirectory() const { return answers.pluginsConfigDirectory; }
    std::filesystem::path configurationFile() const;
    const TestFolder& folder() const { return root; }

    // Copies a plug-in DLL to plugins\<name>\<name>.dll, with the shipped
    // files (the build's shipped folder) beside it unless told otherwise.
    std::filesystem::path installPlugin(const std::filesystem::path& dll, const std::wstring& name,
                                        bool withShippedFiles = true);
    // The real build's Glyphon.dll, installed as the editor's installer does.
    std::filesystem::path installGlyphon();

    // Takes the installed plug-in as the editor does: checks the file, loads
    // it, checks isUnicode, then setInfo, getName, getFuncsArray; builds its
    // menu and writes the command identifiers. False (with the reasons in
    // `refusals`) when the editor would refuse it; it is then not loaded.
    bool loadPlugin(const std::wstring& name = L"Glyphon");
    std::vector<std::string> refusals;
    bool loaded() const { return module != nullptr; }
    HMODULE pluginModule() const { return module; }

    // What the plug-in answered.
    std::wstring pluginName;
    FuncItem* items = nullptr;
    int itemCount = 0;
    // The exports the host called, in order ("setInfo", "beNotified 1001", ...).
    std::vector<std::string> calls;

    // The plug-in's menu as built, and the check mark of an item in it.
    HMENU pluginMenu() const { return menu; }
    int commandId(std::size_t item) const { return items[item].commandId; }
    bool menuItemChecked(std::size_t item) const;

    // Sends a notification: the header's sender is the main window unless
    // another is given; `id` is the sender identifier (a buffer ID for file notifications).
    void notify(UINT code, HWND from = nullptr, UINT_PTR id = 0);
    void ready();

    // Runs a menu command as the editor does: WM_COMMAND with the item's
    // identifier to the main window, which calls the item's function.
    void runMenuCommand(std::size_t item);

    // The user saves a document under a name: the host double writes it
    // (Save As), then the editor sends NPPN_FILESAVED for the buffer.
    bool saveAs(BufferId buffer, const std::u16string& path);
    // The user closes a document: NPPN_FILEBEFORECLOSE, the buffer leaves
    // both views, NPPN_FILECLOSED.
    void closeDocument(BufferId buffer);

    // The editor's shutdown: its notifications (support/editor_order.h), unload.
    void shutDown();

    // Puts the keyboard focus into a view or into the dialog's edit box.
    bool focusView(int index);
    bool focusFindEdit();

    // The paths of the host messages that carry one (NPPM_DOOPEN,
    // NPPM_SWITCHTOFILE), in the order received: the double keeps only their addresses.
    std::vector<std::pair<UINT, std::u16string>> pathMessages;

    // Called with each host message once the host double has answered it,
    // before the answer goes back: the editor sends notifications from
    // inside its handling of such messages.
    std::function<void(UINT message)> duringHostMessage;

    // The host offers no direct status function when this is cleared before loadPlugin.
    bool offerDirectStatusFunction = true;

private:
    template <class Owner>
    friend LRESULT CALLBACK ownedWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK findEditProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT receive(UINT message, WPARAM wParam, LPARAM lParam);
    void buildMenu();
    bool focus(HWND target, HWND topLevel);

    TestFolder root;
    HWND window = nullptr;
    HMENU menuBar = nullptr;
    HMENU menu = nullptr;
    std::unique_ptr<ViewWindow> views[2];
    HWND dialog = nullptr;
    HWND dialogEdit = nullptr;
    WNDPROC editProcedure = nullptr;
    HMODULE module = nullptr;
    bool componentSystem = false;

    using BeNotified = void (*)(void*);
    BeNotified beNotified = nullptr;
};

// The folder of the running test program (the build's bin folder).
std::filesystem::path programFolder();
