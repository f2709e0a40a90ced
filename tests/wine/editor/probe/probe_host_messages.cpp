// The host messages Glyphon sends, asked one after the other as Glyphon asks
// them, each with what the host answered and the state it left: the same
// rows in the real editor and in the test host, so the two can be compared
// line by line. Buffers are named by order of appearance and paths relative
// to the editor's folder, so the rows do not depend on the host's numbers.
#include <fstream>
#include <sstream>

#include "probe_answers.h"
#include "probe_messages.h"

namespace {

// The two answers of a two-step text, each as "length" when it is the text's
// length (the folders' lengths differ from host to host), and the text.
std::wstring textAnswer(const ProbeHost& host, UINT message, WPARAM first, bool sizeInWParam)
{
    const std::wstring answer = twoStepText(host.main, message, first, sizeInWParam);
    const auto firstBar = answer.find(L'|');
    const auto secondBar = answer.find(L'|', firstBar + 1);
    const std::wstring text = answer.substr(secondBar + 1);
    auto named = [&](const std::wstring& number) {
        return number == std::to_wstring(text.size()) && !text.empty() ? std::wstring(L"length") : number;
    };
    return named(answer.substr(0, firstBar)) + L'|' + named(answer.substr(firstBar + 1, secondBar - firstBar - 1)) +
           L'|' + hostPathName(host, text);
}

UINT_PTR currentBufferId(const ProbeHost& host)
{
    return static_cast<UINT_PTR>(SendMessageW(host.main, NPPM_GETCURRENTBUFFERID, 0, 0));
}

std::wstring pathOf(const ProbeHost& host, UINT_PTR id)
{
    const std::wstring answer = twoStepText(host.main, NPPM_GETFULLPATHFROMBUFFERID, id, false);
    return answer.substr(answer.rfind(L'|') + 1);
}

// The current buffer as Glyphon's callers see it, and the view it is in.
std::wstring state(const ProbeHost& host)
{
    int view = -7;
    SendMessageW(host.main, NPPM_GETCURRENTSCINTILLA, 0, reinterpret_cast<LPARAM>(&view));
    const UINT_PTR id = currentBufferId(host);
    std::wostringstream out;
    out << L"view " << view << L" current " << bufferName(id) << L' ' << hostPathName(host, pathOf(host, id))
        << L" read-only " << SendMessageW(view == 0 ? host.mainView : host.secondView, SCI_GETREADONLY, 0, 0)
        << L" language " << SendMessageW(host.main, NPPM_GETBUFFERLANGTYPE, id, 0) << L" encoding "
        << SendMessageW(host.main, NPPM_GETBUFFERENCODING, id, 0);
    return out.str();
}

LRESULT sendPath(const ProbeHost& host, UINT message, const std::wstring& path)
{
    return SendMessageW(host.main, message, 0, reinterpret_cast<LPARAM>(path.c_str()));
}

std::wstring probeFolder(const ProbeHost& host)
{
    const std::wstring home = twoStepText(host.main, NPPM_GETPLUGINHOMEPATH, 0, true);
    return home.substr(home.rfind(L'|') + 1) + L"\\GlyphonProbe";
}

} // namespace

std::wstring darkModeColours(const ProbeHost& host)
{
    COLORREF colours[12];
    for (COLORREF& colour : colours) colour = 0x5A5A5A;
    const LRESULT answer = SendMessageW(host.main, NPPM_GETDARKMODECOLORS, sizeof colours, reinterpret_cast<LPARAM>(colours));
    std::wostringstream out;
    out << L"answer " << answer;
    for (const COLORREF colour : colours) out << L' ' << std::hex << colour;
    return out.str();
}

std::wstring askHostMessages(const ProbeHost& host)
{
    std::wostringstream rows;
    auto row = [&](const wchar_t* name, const std::wstring& answer) { rows << name << L'\t' << answer << L'\n'; };
    auto number = [](LRESULT value) { return std::to_wstring(value); };

    row(L"plug-in home path", textAnswer(host, NPPM_GETPLUGINHOMEPATH, 0, true));
    row(L"plug-in configuration directory", textAnswer(host, NPPM_GETPLUGINSCONFIGDIR, 0, true));
    row(L"direct status function",
        SendMessageW(host.mainView, SCI_GETDIRECTSTATUSFUNCTION, 0, 0) != 0 ? L"given" : L"0");
    const LRESULT mainPointer = SendMessageW(host.mainView, SCI_GETDIRECTPOINTER, 0, 0);
    const LRESULT secondPointer = SendMessageW(host.secondView, SCI_GETDIRECTPOINTER, 0, 0);
    row(L"direct pointers", mainPointer != 0 && secondPointer != 0 && mainPointer != secondPointer
                                ? L"two, one per view" : L"main " + number(mainPointer) + L" second " +
                                                             number(secondPointer));
    int view = -7;
    const LRESULT viewAnswer = SendMessageW(host.main, NPPM_GETCURRENTSCINTILLA, 0, reinterpret_cast<LPARAM>(&view));
    row(L"current view", L"answer " + number(viewAnswer) + L" stored " + number(view));
    row(L"at start", state(host));

    const UINT_PTR first = currentBufferId(host);
    row(L"position of the current buffer, main view first", number(SendMessageW(host.main, NPPM_GETPOSFROMBUFFERID, first, 0)));
    row(L"position of the current buffer, second view first", number(SendMessageW(host.main, NPPM_GETPOSFROMBUFFERID, first, 1)));
    // A made-up buffer id only where the editor looks it up in its list first:
    // asked for a language or an encoding, the 32-bit editor reads the id as
    // a pointer and can crash.
    row(L"position of an unknown buffer", number(SendMessageW(host.main, NPPM_GETPOSFROMBUFFERID, 0x5A5A50, 0)));
    row(L"path of an unknown buffer", number(SendMessageW(host.main, NPPM_GETFULLPATHFROMBUFFERID, 0x5A5A50, 0)));
    row(L"path of the current buffer", textAnswer(host, NPPM_GETFULLPATHFROMBUFFERID, first, false));

    row(L"new document", number(SendMessageW(host.main, NPPM_MENUCOMMAND, 0, IDM_FILE_NEW)));
    row(L"after the new document", state(host));
    const UINT_PTR made = currentBufferId(host);
    row(L"position of the new document", number(SendMessageW(host.main, NPPM_GETPOSFROMBUFFERID, made, 0)));
    row(L"encoding 1 for the new document", number(SendMessageW(host.main, NPPM_SETBUFFERENCODING, made, uniUTF8)));
    row(L"language JSON5 for the new document", number(SendMessageW(host.main, NPPM_SETBUFFERLANGTYPE, made, L_JSON5)));
    row(L"after encoding and language", state(host));

    const std::wstring file = probeFolder(host) + L"\\probe-document.txt";
    std::ofstream(file.c_str(), std::ios::binary) << "probe\r\n";
    row(L"open a file", number(sendPath(host, NPPM_DOOPEN, file)));
    row(L"after opening", state(host));
    const UINT_PTR opened = currentBufferId(host);
    row(L"encoding 1 for a saved file", number(SendMessageW(host.main, NPPM_SETBUFFERENCODING, opened, uniUTF8)));
    row(L"read-only command", number(SendMessageW(host.main, NPPM_MENUCOMMAND, 0, IDM_EDIT_SETREADONLY)));
    row(L"after the read-only command", state(host));

    row(L"switch to the first document", number(sendPath(host, NPPM_SWITCHTOFILE, pathOf(host, first))));
    row(L"after switching", state(host));
    row(L"open the file again while another is current", number(sendPath(host, NPPM_DOOPEN, file)));
    row(L"after opening again", state(host));
    row(L"open the file again while it is current", number(sendPath(host, NPPM_DOOPEN, file)));
    row(L"switch to the file by its name in other letter case",
        number(sendPath(host, NPPM_SWITCHTOFILE, probeFolder(host) + L"\\PROBE-DOCUMENT.TXT")));
    row(L"switch to a file that is not open", number(sendPath(host, NPPM_SWITCHTOFILE, probeFolder(host) + L"\\none.txt")));
    row(L"read-only command again", number(SendMessageW(host.main, NPPM_MENUCOMMAND, 0, IDM_EDIT_SETREADONLY)));
    row(L"after the second read-only command", state(host));

    if (host.probeCommandId != nullptr) {
        const int id = *host.probeCommandId;
        const LRESULT checked = SendMessageW(host.main, NPPM_SETMENUITEMCHECK, id, 1);
        const bool shown = (GetMenuState(GetMenu(host.main), static_cast<UINT>(id), MF_BYCOMMAND) & MF_CHECKED) != 0;
        row(L"check mark set", number(checked) + (shown ? L" shown" : L" not shown"));
        const LRESULT cleared = SendMessageW(host.main, NPPM_SETMENUITEMCHECK, id, 0);
        const bool still = (GetMenuState(GetMenu(host.main), static_cast<UINT>(id), MF_BYCOMMAND) & MF_CHECKED) != 0;
        row(L"check mark cleared", number(cleared) + (still ? L" shown" : L" not shown"));
    }
    row(L"dark mode enabled", number(SendMessageW(host.main, NPPM_ISDARKMODEENABLED, 0, 0)));
    row(L"dark mode colours", darkModeColours(host));
    return rows.str();
}
