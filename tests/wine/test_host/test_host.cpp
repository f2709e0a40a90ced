/*
 * Builds the host's windows on the calling thread, loads a plug-in into them and drives it through
 * its exports. The constructor has to finish the main window, both views and the dialog first,
 * since loadPlugin hands their handles to the plug-in. From there a test goes through ready, then
 * notifications and menu commands, to shutDown, which the destructor calls if the plug-in is still
 * loaded. Messages to the main window arrive in receive, which passes host messages to answers and
 * menu commands to the plug-in's items. The calls, refusals, pathMessages and findKeyMessages
 * lists keep what happened for the test to inspect.
 */
#include "test_host.h"

#include <ole2.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "host/editor_messages.h"
#include "plugin_file_check.h"
#include "support/editor_order.h"
#include "plugin_function.h"
#include "message_pump.h"
#include "platform/win32/wide_text.h"

namespace {

const wchar_t mainClass[] = L"GlyphonTestHostMain";
constexpr int findEditId = 1001;

// The editor's notification record: the Windows notification header first,
// then Scintilla's fields, which the host leaves zero.
struct Notification {
    NMHDR header;
    unsigned char scintillaFields[192];
};

// A window class can be registered only once per process under a name, while each test makes its
// own host; the static initialiser runs on the first call alone. A failure is remembered too, so
// every later host throws as well.
void registerMainClass(WNDPROC procedure)
{
    static const bool registered = [procedure] {
        WNDCLASSW windowClass = {};
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = mainClass;
        return RegisterClassW(&windowClass) != 0;
    }();
    if (!registered) {
        throw std::runtime_error("cannot register the test host's main window class");
    }
}

// A dialog template in memory: the caption "Find" and one edit box.
std::vector<WORD> findDialogTemplate()
{
    std::vector<WORD> words;
    auto appendDword = [&](DWORD value) {
        words.push_back(LOWORD(value));
        words.push_back(HIWORD(value));
    };
    auto appendText = [&](const wchar_t* text) {
        for (; *text != 0; ++text) words.push_back(static_cast<WORD>(*text));
        words.push_back(0);
    };
    // WS_VISIBLE is left out so that the dialog can be placed before it is shown. DS_SETFONT makes
    // the system expect the point size and font name after the caption.
    appendDword(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME); // style
    appendDword(0);                                                               // extended style
    words.push_back(1);                                                           // one control
    words.push_back(20);                                                          // x, y, cx, cy
    words.push_back(20);
    words.push_back(180);
    words.push_back(40);
    words.push_back(0); // no menu
    words.push_back(0); // the system's dialog class
    appendText(L"Find");
    words.push_back(8);
    appendText(L"MS Shell Dlg");
    // The header takes 11 words, the caption 5, the point size 1 and the font name 13: 30 in all,
    // so no padding is added now. Another caption or font name can make the count odd.
    if (words.size() % 2 != 0) words.push_back(0); // items start on a DWORD boundary
    appendDword(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL);
    appendDword(0);
    words.push_back(7);
    words.push_back(12);
    words.push_back(166);
    words.push_back(14);
    words.push_back(findEditId);
    words.push_back(0xFFFF); // predefined class: Edit
    words.push_back(0x0081);
    appendText(L"");
    words.push_back(0); // no creation data
    return words;
}

// TRUE for WM_INITDIALOG lets the system set the initial focus; FALSE leaves all other messages to
// the default dialog handling. Nothing here closes the dialog, so it stays until the host destroys
// it.
INT_PTR CALLBACK findDialogProcedure(HWND, UINT message, WPARAM, LPARAM)
{
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

} // namespace

// Taken from the running executable and not from the current directory, so a test finds its files
// wherever it is started.
std::filesystem::path programFolder()
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return std::filesystem::path(path).parent_path();
}

// Puts the host together in dependency order: folders, window class and menu bar, main window,
// views as its children, then the dialog it owns. It throws if the main window or the dialog
// cannot be created.
TestHost::TestHost() : root(u"glyphon-host")
{
    // The editor initialises the component system on its thread before it loads plug-ins.
    componentSystem = SUCCEEDED(OleInitialize(nullptr));
    // The directories are set before any plug-in is loaded, because loadPlugin and
    // configurationFile build their paths from them.
    answers.pluginHomePath = root.hostPath(u"plugins");
    answers.pluginsConfigDirectory = root.hostPath(u"plugins\\Config");
    root.makeFolder(u"plugins\\Config");

    registerMainClass(ownedWindowProcedure<TestHost>);
    menuBar = CreateMenu();
    HMENU plugins = CreatePopupMenu();
    AppendMenuW(menuBar, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(plugins), L"&Plugins");
    // Passing this as the creation parameter sets the window member during WM_NCCREATE. That
    // matters because receive already uses the member for messages that arrive before
    // CreateWindowExW returns.
    window = CreateWindowExW(0, mainClass, L"Notepad++ (Glyphon test host)", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                             640, 480, nullptr, menuBar, GetModuleHandleW(nullptr), this);
    if (window == nullptr) {
        throw std::runtime_error("cannot create the test host's main window");
    }
    RECT client;
    GetClientRect(window, &client);
    // The views share the client area side by side: a width of 625 gives the first 0 to 312 and
    // the second 312 to 625, so an odd pixel goes to the second.
    const LONG middle = (client.right - client.left) / 2;
    views[0] = std::make_unique<ViewWindow>(window, 0, RECT{0, 0, middle, client.bottom}, answers, editing);
    views[1] = std::make_unique<ViewWindow>(window, 1, RECT{middle, 0, client.right, client.bottom}, answers, editing);

    const std::vector<WORD> words = findDialogTemplate();
    dialog = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(words.data()),
                                        window, findDialogProcedure, 0);
    if (dialog == nullptr) {
        throw std::runtime_error("cannot create the test host's Find dialog");
    }
    dialogEdit = GetDlgItem(dialog, findEditId);
    // The host's address must be stored before the procedure is replaced, since findEditProcedure
    // dereferences it on every key message and to reach the original procedure.
    SetWindowLongPtrW(dialogEdit, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    editProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(dialogEdit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(findEditProcedure)));
    // The main window is 640 wide from x = 0, so the dialog at 660 does not cover it. The zero
    // size is ignored because of SWP_NOSIZE.
    SetWindowPos(dialog, nullptr, 660, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(dialog, SW_SHOWNOACTIVATE);
    setModelessDialog(dialog);

    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    pumpUntilQuiet();
}

// Takes things down in the reverse direction: the plug-in goes while the windows it was given
// still exist, then the dialog, the views and the main window.
TestHost::~TestHost()
{
    if (loaded()) {
        shutDown();
    }
    // The message loop must stop offering messages to the dialog before the dialog is destroyed.
    setModelessDialog(nullptr);
    if (IsWindow(dialog)) DestroyWindow(dialog);
    views[0].reset();
    views[1].reset();
    if (IsWindow(window)) {
        // With the user data cleared, the messages sent during destruction get the default
        // handling and no longer reach receive on an object that is being taken apart.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        DestroyWindow(window);
    }
    pumpUntilQuiet();
    // Only a successful OleInitialize is balanced. Success includes S_FALSE, which means already
    // initialised and needs its own OleUninitialize too.
    if (componentSystem) OleUninitialize();
}

// Returns at most 511 characters; longer text is cut off.
std::wstring TestHost::findText() const
{
    wchar_t text[512] = {};
    GetWindowTextW(dialogEdit, text, 512);
    return text;
}

// Gives the path only; the file need not exist.
std::filesystem::path TestHost::configurationFile() const
{
    return std::filesystem::path(wide(configurationDirectory())) / L"Glyphon.json";
}

// Installing again under the same name overwrites the files. The DLL takes the given name whatever
// its source was called, because loadPlugin looks for the folder and the file by that one name.
// Failures surface as filesystem exceptions.
std::filesystem::path TestHost::installPlugin(const std::filesystem::path& dll, const std::wstring& name,
                                              bool withShippedFiles)
{
    const std::filesystem::path folder = root.makeFolder(u"plugins\\" + portable(name));
    const std::filesystem::path target = folder / (name + L".dll");
    std::filesystem::copy_file(dll, target, std::filesystem::copy_options::overwrite_existing);
    if (withShippedFiles) {
        for (const auto& entry : std::filesystem::directory_iterator(programFolder() / L"shipped")) {
            std::filesystem::copy(entry.path(), folder / entry.path().filename(),
                                  std::filesystem::copy_options::overwrite_existing |
                                      std::filesystem::copy_options::recursive);
        }
    }
    return target;
}

std::filesystem::path TestHost::installGlyphon() { return installPlugin(programFolder() / L"Glyphon.dll", L"Glyphon"); }

// Works in stages that each end the attempt on a problem: the file's bytes, LoadLibraryW, then the
// exports and isUnicode. Only after these does the plug-in get the window handles. The refusals of
// an earlier attempt are cleared first.
bool TestHost::loadPlugin(const std::wstring& name)
{
    refusals.clear();
    const std::filesystem::path file =
        std::filesystem::path(wide(pluginHomePath())) / name / (name + L".dll");
    // Checked before LoadLibraryW, because loading runs the DLL's entry code; a refused file never
    // gets that far.
    const PluginFileCheck check = checkPluginFile(file);
    refusals = check.problems;
    if (!refusals.empty()) {
        return false;
    }
    module = LoadLibraryW(file.c_str());
    if (module == nullptr) {
        refusals.push_back("LoadLibraryW failed with error " + std::to_string(GetLastError()));
        return false;
    }
    using SetInfo = void (*)(NppData);
    using GetName = const wchar_t* (*)();
    using GetFuncsArray = FuncItem* (*)(int*);
    using IsUnicode = BOOL (*)();
    const auto setInfo = pluginFunction<SetInfo>(module, "setInfo");
    const auto getName = pluginFunction<GetName>(module, "getName");
    const auto getFuncsArray = pluginFunction<GetFuncsArray>(module, "getFuncsArray");
    const auto isUnicode = pluginFunction<IsUnicode>(module, "isUnicode");
    beNotified = pluginFunction<BeNotified>(module, "beNotified");
    // messageProc is only looked up, as the host does not call it here.
    if (GetProcAddress(module, "messageProc") == nullptr || !setInfo || !getName || !getFuncsArray || !isUnicode ||
        !beNotified) {
        refusals.push_back("an export is missing once loaded");
    } else {
        calls.push_back("isUnicode");
        if (!isUnicode()) refusals.push_back("isUnicode answers FALSE");
    }
    // Unloading and clearing the handle makes loaded() false, so the destructor does not run the
    // shutdown sequence on a refused plug-in.
    if (!refusals.empty()) {
        FreeLibrary(module);
        module = nullptr;
        beNotified = nullptr;
        return false;
    }

    // Set before setInfo, so the view already has the test's choice when the plug-in first
    // receives its handle.
    views[0]->offersDirectStatusFunction = offerDirectStatusFunction;
    NppData data;
    data.nppHandle = window;
    data.scintillaMainHandle = views[0]->handle();
    data.scintillaSecondHandle = views[1]->handle();
    // Each callback records its name just before the call, so calls shows the order that really
    // took place, even if the export sends host messages meanwhile.
    items = loadInEditorOrder(
        [&] {
            calls.push_back("setInfo");
            setInfo(data);
        },
        [&] {
            calls.push_back("getName");
            const wchar_t* answered = getName();
            pluginName = answered != nullptr ? answered : L"";
        },
        [&](int* count) {
            calls.push_back("getFuncsArray");
            return getFuncsArray(count);
        },
        itemCount);
    // Needs the items, their command identifiers and pluginName, so it comes after the whole
    // exchange.
    buildMenu();
    return true;
}

// Adds the plug-in's submenu to the first entry of the menu bar, Plugins. An item without a
// function becomes a separator, and with no items the submenu stays empty.
void TestHost::buildMenu()
{
    HMENU plugins = GetSubMenu(menuBar, 0);
    menu = CreatePopupMenu();
    for (int index = 0; items != nullptr && index < itemCount; ++index) {
        FuncItem& item = items[index];
        if (item.command == nullptr) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        // The search stops at the name array's length, so a name that fills it without a
        // terminating zero is not read past its end.
        const std::wstring text(item.itemName, std::find(item.itemName, item.itemName + menuItemNameLength, u'\0'));
        AppendMenuW(menu, MF_STRING | (item.initialCheck ? MF_CHECKED : 0), static_cast<UINT_PTR>(item.commandId),
                    text.c_str());
    }
    AppendMenuW(plugins, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(menu), pluginName.c_str());
    DrawMenuBar(window);
}

// Asks the real menu and not the item's initialCheck, so it sees changes made through
// NPPM_SETMENUITEMCHECK. The plug-in's menu must have been built, and the index must be below
// itemCount.
bool TestHost::menuItemChecked(std::size_t item) const
{
    return (GetMenuState(menu, static_cast<UINT>(items[item].commandId), MF_BYCOMMAND) & MF_CHECKED) != 0;
}

// Needs a loaded plug-in, as it calls beNotified directly. The entry, such as "beNotified 1001",
// is written before the call, so notifications sent from within it are listed after it. The record
// lives on the stack and is valid only during the call.
void TestHost::notify(UINT code, HWND from, UINT_PTR id)
{
    Notification record = {};
    record.header.hwndFrom = from != nullptr ? from : window;
    record.header.idFrom = id;
    record.header.code = code;
    calls.push_back("beNotified " + std::to_string(code));
    beNotified(&record);
}

void TestHost::ready()
{
    // The buffer travels as the notification's idFrom, and the null sender stands for the main
    // window.
    startInEditorOrder([this](UINT code, BufferId buffer) { notify(code, nullptr, buffer); }, answers.currentBufferId());
}

void TestHost::runMenuCommand(std::size_t item)
{
    // SendMessageW returns only once the command has run, so a test can look at its effects at
    // once.
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(items[item].commandId, 0), 0);
}

bool TestHost::saveAs(BufferId buffer, const std::u16string& path)
{
    // When the double refuses the save, no notification goes out and the plug-in hears nothing.
    if (!answers.saveAs(buffer, path)) {
        return false;
    }
    notify(NPPN_FILESAVED, nullptr, buffer);
    return true;
}

// The first notification goes out while the buffer is still open, so the plug-in can still ask
// about it; by the second it has been closed in both views.
void TestHost::closeDocument(BufferId buffer)
{
    notify(NPPN_FILEBEFORECLOSE, nullptr, buffer);
    answers.closeBuffer(buffer, HostDouble::mainView);
    answers.closeBuffer(buffer, HostDouble::secondView);
    notify(NPPN_FILECLOSED, nullptr, buffer);
}

// Requires a loaded plug-in. The notifications must come before FreeLibrary, since beNotified is
// code inside the DLL.
void TestHost::shutDown()
{
    shutDownInEditorOrder([this](UINT code, BufferId buffer) { notify(code, nullptr, buffer); },
                          answers.currentBufferId(), openDocuments(answers));
    calls.push_back("FreeLibrary");
    FreeLibrary(module);
    module = nullptr;
    beNotified = nullptr;
    // The items' function pointers lead into the unloaded DLL; with items null, receive ignores
    // any later menu command.
    items = nullptr;
    itemCount = 0;
}

// Tries up to 20 times, pumping after each step so that activation messages are handled before the
// next test. The loop wants both the focus and the foreground window, while the result reports the
// focus alone.
bool TestHost::focus(HWND target, HWND topLevel)
{
    // Activation may move the focus to the main window later: set it once that is done.
    for (int attempt = 0; attempt < 20 && (GetFocus() != target || GetForegroundWindow() != topLevel); ++attempt) {
        SetForegroundWindow(topLevel);
        pumpUntilQuiet();
        SetFocus(target);
        pumpUntilQuiet();
    }
    return GetFocus() == target;
}

bool TestHost::focusView(int index) { return focus(views[index]->handle(), window); }

bool TestHost::focusFindEdit() { return focus(dialogEdit, dialog); }

// Host messages lie above WM_USER and go to the double; below it only menu commands and the close
// box get special treatment.
LRESULT TestHost::receive(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message >= WM_USER) {
        if ((message == NPPM_DOOPEN || message == NPPM_SWITCHTOFILE) && lParam != 0) {
            // The text is copied now because it belongs to the sender and may be gone once the
            // message returns.
            pathMessages.emplace_back(message, reinterpret_cast<const char16_t*>(lParam));
        }
        if (message == NPPM_SETMENUITEMCHECK && menu != nullptr) {
            CheckMenuItem(menu, static_cast<UINT>(wParam), MF_BYCOMMAND | (lParam != 0 ? MF_CHECKED : MF_UNCHECKED));
        }
        // The answer is taken before duringHostMessage runs, so notifications sent from there meet
        // the double's updated state but cannot change this answer.
        const LRESULT answer = answers.receive(message, wParam, lParam);
        if (duringHostMessage) {
            duringHostMessage(message);
        }
        return answer;
    }
    switch (message) {
    case WM_COMMAND:
        for (int index = 0; items != nullptr && index < itemCount; ++index) {
            // Items without a function are separators and are skipped. An identifier that matches
            // no item is swallowed with 0.
            if (items[index].command != nullptr && items[index].commandId == LOWORD(wParam)) {
                items[index].command();
                return 0;
            }
        }
        return 0;
    case WM_CLOSE:
        return 0; // the test ends the host, not the window's close box
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

// Records key messages and then hands every message to the edit box's own procedure, so typing
// still changes its text. An entry is made before the edit box acts on the key.
LRESULT CALLBACK TestHost::findEditProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* testHost = reinterpret_cast<TestHost*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
    case WM_KEYDOWN: case WM_KEYUP: case WM_SYSKEYDOWN: case WM_SYSKEYUP: case WM_CHAR: case WM_SYSCHAR:
        testHost->findKeyMessages.push_back({message, wParam, lParam});
        break;
    default:
        break;
    }
    return CallWindowProcW(testHost->editProcedure, window, message, wParam, lParam);
}
