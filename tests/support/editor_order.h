#pragma once
// The editor's order of calls into a plug-in, in one place for both hosts of
// the tests: the simulated host (native, through the exports' bodies) and the
// Win32 test host (a real program, through the DLL's exports).
//
// | stage     | the editor                                                             |
// |-----------|------------------------------------------------------------------------|
// | load      | setInfo, getName, getFuncsArray; then it builds the menu from the      |
// |           | table and writes each item's command identifier (a separator: none)    |
// | start     | NPPN_READY                                                             |
// | shutdown  | NPPN_BEFORESHUTDOWN, NPPN_SHUTDOWN, then the library is unloaded       |
//
// Each host makes the calls its own way; the functions below put them in order.
#include <cstddef>
#include <cstdint>

#include "host/host_messages.h"
#include "host/menu_table.h"

// The editor numbers plug-in commands from here, item by item of the table.
inline constexpr int firstPluginCommandId = 22000;

// The identifier the editor writes into item `index` of a plug-in's table.
constexpr int editorCommandId(std::size_t index) { return firstPluginCommandId + static_cast<int>(index); }

// Writes the identifiers into the table as the editor does while it builds
// the menu; a separator's stays 0.
inline void writeEditorCommandIds(FuncItem* items, int count)
{
    for (int index = 0; items != nullptr && index < count; ++index) {
        FuncItem& item = items[index];
        if (item.command != nullptr) item.commandId = editorCommandId(static_cast<std::size_t>(index));
    }
}

// Load: setInfo(), getName(), getFuncsArray(&count), the identifiers
// written. Answers the table the plug-in handed over.
template <typename SetInfo, typename GetName, typename GetFuncsArray>
FuncItem* loadInEditorOrder(SetInfo&& setInfo, GetName&& getName, GetFuncsArray&& getFuncsArray, int& count)
{
    setInfo();
    getName();
    count = 0;
    FuncItem* const items = getFuncsArray(&count);
    writeEditorCommandIds(items, count);
    return items;
}

// Start: notify(code) with the one notification.
template <typename Notify>
void startInEditorOrder(Notify&& notify)
{
    notify(NPPN_READY);
}

// Shutdown: notify(code) with each notification; the host unloads after.
template <typename Notify>
void shutDownInEditorOrder(Notify&& notify)
{
    notify(NPPN_BEFORESHUTDOWN);
    notify(NPPN_SHUTDOWN);
}
