#include "probe_answers.h"

#include <map>
#include <sstream>
#include <vector>

#include "probe_messages.h"
#include "probe_protocol.h"

namespace {

std::wstring menuItemText(HMENU menu, UINT index, std::wstring* shortcut)
{
    wchar_t text[256] = {};
    MENUITEMINFOW info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STRING;
    info.dwTypeData = text;
    info.cch = 255;
    GetMenuItemInfoW(menu, index, TRUE, &info);
    std::wstring all(text);
    const auto tab = all.find(L'\t');
    if (shortcut != nullptr) *shortcut = tab == std::wstring::npos ? L"" : all.substr(tab + 1);
    std::wstring label;
    for (const wchar_t c : all.substr(0, tab)) {
        if (c != L'&') label += c;
    }
    return label;
}

HMENU subMenuNamed(HMENU menu, const std::wstring& name)
{
    const int count = GetMenuItemCount(menu);
    for (int index = 0; index < count; ++index) {
        if (menuItemText(menu, static_cast<UINT>(index), nullptr) == name) {
            return GetSubMenu(menu, index);
        }
    }
    return nullptr;
}

std::wstring describeMenu(HWND main, const std::wstring& path)
{
    HMENU menu = GetMenu(main);
    std::wstring::size_type start = 0;
    while (menu != nullptr && start < path.size()) {
        const auto slash = path.find(L'>', start);
        menu = subMenuNamed(menu, path.substr(start, slash == std::wstring::npos ? std::wstring::npos : slash - start));
        start = slash == std::wstring::npos ? path.size() : slash + 1;
    }
    if (menu == nullptr) return L"no such menu";
    std::wostringstream out;
    const int count = GetMenuItemCount(menu);
    for (int index = 0; index < count; ++index) {
        MENUITEMINFOW info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_STATE | MIIM_ID | MIIM_FTYPE | MIIM_SUBMENU;
        GetMenuItemInfoW(menu, static_cast<UINT>(index), TRUE, &info);
        std::wstring shortcut;
        const std::wstring text = menuItemText(menu, static_cast<UINT>(index), &shortcut);
        std::wstring flags;
        if (info.fState & MFS_CHECKED) flags += L'C';
        if (info.fState & MFS_HILITE) flags += L'H';
        if (info.fState & MFS_DISABLED) flags += L'G';
        if (info.hSubMenu != nullptr) flags += L'P';
        if (info.fType & MFT_SEPARATOR) flags += L'S';
        out << index << L'\t' << text << L'\t' << flags << L'\t' << shortcut << L'\t' << info.wID << L'\n';
    }
    return out.str();
}

HWND currentView(const ProbeHost& host)
{
    int view = 0;
    SendMessageW(host.main, NPPM_GETCURRENTSCINTILLA, 0, reinterpret_cast<LPARAM>(&view));
    return view == 0 ? host.mainView : host.secondView;
}

std::string utf8Of(const std::wstring& text)
{
    if (text.empty()) return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                           nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), length, nullptr, nullptr);
    return bytes;
}

std::wstring utf16(const std::string& utf8)
{
    if (utf8.empty()) return {};
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(), length);
    return text;
}

std::wstring documentText(HWND view)
{
    const auto length = SendMessageW(view, SCI_GETLENGTH, 0, 0);
    std::string bytes(static_cast<std::size_t>(length) + 1, '\0');
    SendMessageW(view, SCI_GETTEXT, static_cast<WPARAM>(length) + 1, reinterpret_cast<LPARAM>(bytes.data()));
    bytes.resize(static_cast<std::size_t>(length));
    return utf16(bytes);
}

std::wstring className(HWND window)
{
    wchar_t name[128] = {};
    GetClassNameW(window, name, 128);
    return name;
}

std::wstring windowText(HWND window)
{
    wchar_t text[512] = {};
    GetWindowTextW(window, text, 512);
    return text;
}

std::wstring focusName(const ProbeHost& host)
{
    HWND focus = GetFocus();
    if (focus == nullptr) return L"none";
    if (focus == host.mainView) return L"view0";
    if (focus == host.secondView) return L"view1";
    return className(focus) + L'\t' + windowText(GetAncestor(focus, GA_ROOT));
}

struct WindowList {
    std::wostringstream out;
};

BOOL CALLBACK listChild(HWND child, LPARAM list)
{
    RECT rect;
    GetWindowRect(child, &rect);
    reinterpret_cast<WindowList*>(list)->out << L"  " << reinterpret_cast<UINT_PTR>(child) << L'\t' << className(child)
                                             << L'\t' << GetDlgCtrlID(child) << L'\t' << windowText(child) << L'\n';
    return TRUE;
}

BOOL CALLBACK listTopLevel(HWND window, LPARAM list)
{
    if (!IsWindowVisible(window)) return TRUE;
    reinterpret_cast<WindowList*>(list)->out << reinterpret_cast<UINT_PTR>(window) << L'\t' << className(window)
                                             << L'\t' << windowText(window) << L'\n';
    EnumChildWindows(window, listChild, list);
    return TRUE;
}

std::wstring currentBuffer(const ProbeHost& host)
{
    const auto id = static_cast<UINT_PTR>(SendMessageW(host.main, NPPM_GETCURRENTBUFFERID, 0, 0));
    const std::wstring path = twoStepText(host.main, NPPM_GETFULLPATHFROMBUFFERID, id, false);
    std::wostringstream out;
    out << bufferName(id) << L'\t' << hostPathName(host, path.substr(path.rfind(L'|') + 1)) << L'\t'
        << SendMessageW(currentView(host), SCI_GETREADONLY, 0, 0) << L'\t'
        << SendMessageW(host.main, NPPM_GETBUFFERLANGTYPE, id, 0) << L'\t'
        << SendMessageW(host.main, NPPM_GETBUFFERENCODING, id, 0);
    return out.str();
}

} // namespace

std::wstring bufferName(UINT_PTR id)
{
    static std::vector<UINT_PTR> seen;
    if (id == 0) return L"0";
    for (std::size_t index = 0; index < seen.size(); ++index) {
        if (seen[index] == id) return L"b" + std::to_wstring(index + 1);
    }
    seen.push_back(id);
    return L"b" + std::to_wstring(seen.size());
}

std::wstring hostPathName(const ProbeHost& host, const std::wstring& path)
{
    const std::wstring home = twoStepText(host.main, NPPM_GETPLUGINHOMEPATH, 0, true);
    const std::wstring homePath = home.substr(home.rfind(L'|') + 1);
    const std::wstring editorFolder = homePath.substr(0, homePath.find_last_of(L'\\'));
    if (!editorFolder.empty() && path.size() >= editorFolder.size() &&
        CompareStringOrdinal(path.c_str(), static_cast<int>(editorFolder.size()), editorFolder.c_str(),
                             static_cast<int>(editorFolder.size()), TRUE) == CSTR_EQUAL) {
        return L"<editor>" + path.substr(editorFolder.size());
    }
    return path;
}

std::wstring twoStepText(HWND main, UINT message, WPARAM first, bool sizeInWParam)
{
    const LRESULT length = SendMessageW(main, message, sizeInWParam ? 0 : first, 0);
    if (length <= 0 || length > 32767) return std::to_wstring(length) + L"||";
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT second = SendMessageW(main, message, sizeInWParam ? static_cast<WPARAM>(length) + 1 : first,
                                        reinterpret_cast<LPARAM>(text.data()));
    text.resize(wcsnlen(text.c_str(), text.size()));
    return std::to_wstring(length) + L'|' + std::to_wstring(second) + L'|' + text;
}

std::wstring describeNotification(const ProbeHost& host, UINT code, UINT_PTR idFrom)
{
    std::wstring line = L"beNotified " + std::to_wstring(code);
    if (code == NPPN_FILEBEFORECLOSE || code == NPPN_FILECLOSED || code == NPPN_FILESAVED ||
        code == NPPN_FILEOPENED || code == NPPN_FILEBEFOREOPEN) {
        const std::wstring path = twoStepText(host.main, NPPM_GETFULLPATHFROMBUFFERID, idFrom, false);
        line += L' ' + bufferName(idFrom) + L" path " + hostPathName(host, path.substr(path.rfind(L'|') + 1)) +
                L" position " + std::to_wstring(SendMessageW(host.main, NPPM_GETPOSFROMBUFFERID, idFrom, 0));
    }
    return line;
}

std::wstring answerQuestion(const ProbeHost& host, const std::wstring& question)
{
    const std::vector<std::wstring> parts = probeFields(question);
    const std::wstring& what = parts[0];
    if (what == L"menu") return describeMenu(host.main, parts.size() > 1 ? parts[1] : L"");
    if (what == L"text") {
        if (parts.size() > 1 && parts[1] == L"0") return documentText(host.mainView);
        if (parts.size() > 1 && parts[1] == L"1") return documentText(host.secondView);
        return documentText(currentView(host));
    }
    if (what == L"view") {
        int view = -7;
        SendMessageW(host.main, NPPM_GETCURRENTSCINTILLA, 0, reinterpret_cast<LPARAM>(&view));
        return std::to_wstring(view);
    }
    if (what == L"overtype") return std::to_wstring(SendMessageW(currentView(host), SCI_GETOVERTYPE, 0, 0));
    if (what == L"focus") return focusName(host);
    // The focus moved without a key, as a click would move it.
    if (what == L"focus-to" && parts.size() == 2) {
        SetFocus(parts[1] == L"view0" ? host.mainView : host.main);
        return focusName(host);
    }
    if (what == L"focus-text") {
        wchar_t text[1024] = {};
        SendMessageW(GetFocus(), WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text));
        return text;
    }
    if (what == L"idle") return HIWORD(GetQueueStatus(QS_INPUT | QS_POSTMESSAGE)) == 0 ? L"idle" : L"busy";
    if (what == L"windows") {
        WindowList list;
        EnumThreadWindows(GetCurrentThreadId(), listTopLevel, reinterpret_cast<LPARAM>(&list));
        return list.out.str();
    }
    if (what == L"buffer") return currentBuffer(host);
    if (what == L"switch" && parts.size() == 2) {
        const LRESULT switched = SendMessageW(host.main, NPPM_SWITCHTOFILE, 0, reinterpret_cast<LPARAM>(parts[1].c_str()));
        return std::to_wstring(switched) + L'\t' + currentBuffer(host);
    }
    if (what == L"send" && parts.size() == 4) {
        return std::to_wstring(SendMessageW(host.main, static_cast<UINT>(std::stoul(parts[1])),
                                            static_cast<WPARAM>(std::stoull(parts[2])),
                                            static_cast<LPARAM>(std::stoll(parts[3]))));
    }
    if (what == L"sci" && parts.size() == 4) {
        return std::to_wstring(SendMessageW(currentView(host), static_cast<UINT>(std::stoul(parts[1])),
                                            static_cast<WPARAM>(std::stoull(parts[2])),
                                            static_cast<LPARAM>(std::stoll(parts[3]))));
    }
    if (what == L"post" && parts.size() == 4) {
        return std::to_wstring(PostMessageW(currentView(host), static_cast<UINT>(std::stoul(parts[1])),
                                            static_cast<WPARAM>(std::stoull(parts[2])),
                                            static_cast<LPARAM>(std::stoll(parts[3]))));
    }
    if (what == L"sci-text" && parts.size() == 4) {
        const std::string text = utf8Of(parts[3]);
        return std::to_wstring(SendMessageW(currentView(host), static_cast<UINT>(std::stoul(parts[1])),
                                            static_cast<WPARAM>(std::stoull(parts[2])),
                                            reinterpret_cast<LPARAM>(text.c_str())));
    }
    if (what == L"locks") {
        const auto on = [](int key) { return (GetKeyState(key) & 1) != 0 ? L'1' : L'0'; };
        return {on(VK_CAPITAL), on(VK_NUMLOCK), on(VK_SCROLL)};
    }
    if (what == L"host-messages") return askHostMessages(host);
    if (what == L"dark-colours") return darkModeColours(host);
    if (what == L"busy" && parts.size() == 2) {
        PostMessageW(host.probeWindow, probeBusyMessage, static_cast<WPARAM>(std::stoul(parts[1])), 0);
        return L"busy";
    }
    return L"unknown question: " + question;
}
