#pragma once
// A substitute for the host: it answers the host messages the plug-in sends,
// the way the host does, from a small model of its state (directories, buffers
// in two views, the current view, menu check marks) that a test sets up and
// reads back. It is plain logic: the simulated platform delivers messages to
// it directly, and a Windows test host delivers them from a real window.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/host_messages.h"
#include "host/host_types.h"

class HostDouble {
public:
    static constexpr int mainView = 0;
    static constexpr int secondView = 1;

    struct Buffer {
        BufferId id = 0;
        std::u16string path; // "new 1" and so on for a document never saved
        bool untitled = false;
        int languageType = 0;
        int encoding = uniCookie; // the editor's UTF-8 without byte-order mark
        bool readOnly = false;
        std::string text; // the document's text (UTF-8), as an editing view holds it
    };

    struct Message {
        std::uint32_t message;
        std::uintptr_t wParam;
        std::intptr_t lParam;
    };

    // As the host starts: one empty new document in the main view, which is current.
    HostDouble();

    // Answers one message; messages it does not know answer 0.
    std::intptr_t receive(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);

    // The directories the host reports (NPPM_GETPLUGINHOMEPATH, NPPM_GETPLUGINSCONFIGDIR).
    std::u16string pluginHomePath;
    std::u16string pluginsConfigDirectory;

    // The editor's dark mode (NPPM_ISDARKMODEENABLED). NPPM_GETDARKMODECOLORS
    // gives the colours of its default dark theme in either mode, as the editor does.
    bool darkMode = false;

    // Forced answers.
    bool refuseEncoding = false; // NPPM_SETBUFFERENCODING answers 0
    bool refuseOpen = false;     // NPPM_DOOPEN answers 0
    bool answerZero = false;     // every message answers 0 and changes nothing (still recorded)
    std::optional<int> reportedView; // NPPM_GETCURRENTSCINTILLA stores this instead of the current view
    std::intptr_t claimedPluginHomePathLength = 0; // non-zero: the length NPPM_GETPLUGINHOMEPATH reports

    // Every message received, in order.
    std::vector<Message> received;
    std::size_t countOf(std::uint32_t message) const;

    // Menu check marks by command identifier, as NPPM_SETMENUITEMCHECK left them.
    std::map<int, bool> menuChecks;
    bool isChecked(int commandId) const;
    // The host's own commands run through NPPM_MENUCOMMAND, in order.
    std::vector<int> menuCommands;

    // Buffers and views.
    BufferId openFile(const std::u16string& path, int view); // opens (or activates) a file in a view
    BufferId newDocument();                                   // IDM_FILE_NEW: in the current view, current
    void closeBuffer(BufferId id, int view);
    // Save As: writes the document's text to the file, after a byte-order
    // mark for the encoding 1 (UTF-8 with BOM), and the buffer takes that
    // path. False when the file cannot be written. No notification is sent.
    bool saveAs(BufferId id, const std::u16string& path);
    void activate(BufferId id, int view); // the buffer must be open in that view; the view becomes current
    void setCurrentView(int view);
    int currentView() const { return current; }
    BufferId currentBufferId() const;
    const Buffer* buffer(BufferId id) const; // null for an unknown buffer
    Buffer* buffer(BufferId id);
    BufferId activeBuffer(int view) const { return views[view].active; } // 0: the view shows none
    const Buffer* bufferWithPath(const std::u16string& path) const;
    const std::vector<BufferId>& viewBuffers(int view) const { return views[view].buffers; }

private:
    struct View {
        std::vector<BufferId> buffers;
        BufferId active = 0;
    };

    Buffer* findBuffer(BufferId id);
    std::intptr_t position(BufferId id, int priorityView) const;
    std::intptr_t doOpen(const std::u16string& path);
    std::intptr_t switchToFile(const std::u16string& path);
    void runCommand(int command);

    std::map<BufferId, Buffer> buffers;
    View views[2];
    int current = mainView;
    BufferId nextId = 0x10010;
    int untitledCount = 0;
};
