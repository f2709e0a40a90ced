#pragma once
// The editor's order of calls into a plug-in, in one place for both hosts of
// the tests: the simulated host (native, through the exports' bodies) and the
// Win32 test host (a real program, through the DLL's exports).
//
// | stage     | the editor                                                             |
// |-----------|------------------------------------------------------------------------|
// | load      | getName, setInfo, getFuncsArray; then it builds the menu from the      |
// |           | table and writes each item's command identifier (a separator: none)    |
// | start     | NPPN_TBMODIFICATION, NPPN_BUFFERACTIVATED (the current document),      |
// |           | NPPN_READY                                                             |
// | shutdown  | NPPN_BEFORESHUTDOWN, NPPN_BUFFERACTIVATED, NPPN_FILEBEFORECLOSE for     |
// |           | each open document, NPPN_SHUTDOWN, then the library is unloaded        |
//
// As Notepad++ 8.8.9 calls a plug-in (read from inside it by the probe of
// tests/wine/editor); at its exit it sends NPPN_FILECLOSED as well only for a
// changed document the user chose not to save.
//
// Each host makes the calls its own way; the functions below put them in order.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/host_messages.h"
#include "host/menu_table.h"
#include "platform/sim/host_double.h"

// Notifications the editor sends that the plug-in ignores.
inline constexpr std::uint32_t NPPN_TBMODIFICATION = 1002;
inline constexpr std::uint32_t NPPN_BUFFERACTIVATED = 1010;

// The editor numbers plug-in commands from here, command by command of the
// table (of the first plug-in it loads; the next goes on from there).
inline constexpr int firstPluginCommandId = 22000;

// Writes the identifiers into the table as the editor does while it builds
// the menu: one number after the other for the commands; a separator takes
// none and its identifier stays 0.
inline void writeEditorCommandIds(FuncItem* items, int count)
{
    int next = firstPluginCommandId;
    for (int index = 0; items != nullptr && index < count; ++index) {
        FuncItem& item = items[index];
        if (item.command != nullptr) item.commandId = next++;
    }
}

// Load: getName(), setInfo(), getFuncsArray(&count), the identifiers
// written. Answers the table the plug-in handed over.
template <typename SetInfo, typename GetName, typename GetFuncsArray>
FuncItem* loadInEditorOrder(SetInfo&& setInfo, GetName&& getName, GetFuncsArray&& getFuncsArray, int& count)
{
    getName();
    setInfo();
    count = 0;
    FuncItem* const items = getFuncsArray(&count);
    writeEditorCommandIds(items, count);
    return items;
}

// Start: notify(code, buffer ID) with each notification.
template <typename Notify>
void startInEditorOrder(Notify&& notify, BufferId current)
{
    notify(NPPN_TBMODIFICATION, 0);
    notify(NPPN_BUFFERACTIVATED, current);
    notify(NPPN_READY, 0);
}

// Shutdown: notify(code, buffer ID) with each notification, the documents
// open in the main view, then those only in the second; the host unloads after.
template <typename Notify>
void shutDownInEditorOrder(Notify&& notify, BufferId current, const std::vector<BufferId>& open)
{
    notify(NPPN_BEFORESHUTDOWN, 0);
    notify(NPPN_BUFFERACTIVATED, current);
    for (const BufferId buffer : open) notify(NPPN_FILEBEFORECLOSE, buffer);
    notify(NPPN_SHUTDOWN, 0);
}

// The documents open in the host double's views, in that order.
inline std::vector<BufferId> openDocuments(const HostDouble& documents)
{
    std::vector<BufferId> open = documents.viewBuffers(HostDouble::mainView);
    for (const BufferId buffer : documents.viewBuffers(HostDouble::secondView)) {
        bool listed = false;
        for (const BufferId known : open) listed = listed || known == buffer;
        if (!listed) open.push_back(buffer);
    }
    return open;
}
