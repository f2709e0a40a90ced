#pragma once
// The host's side of the plug-in's life, driven through the bodies of the
// exports in the editor's order (support/editor_order.h): load, start,
// menu commands through the FuncItem pointers, notifications, and shutdown. Its host double answers the messages;
// its editing views take the text; the plug-in home and configuration
// directories lie in a fresh test folder.
// Every process-wide record is as at library load when it is made, and is put
// back so when it ends (under Wine one process runs the whole table).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/adoption_watch.h"
#include "host/host_context.h"
#include "host/door/host_interface.h"
#include "host/menu_table.h"
#include "platform/sim/host_double.h"
#include "settings/configuration_file.h"
#include "platform/sim/editing_views.h"
#include "support/activation_state.h"
#include "support/editor_order.h"
#include "support/engine_state.h"
#include "support/host_window.h"
#include "support/scripted_user_scope.h"
#include "support/test_folder.h"
#include "support/view_windows.h"

// Back to the state at library load: host records, menu table, watch,
// settings, configuration file, definitions, activation and engine state.
inline void resetPluginRecords()
{
    resetActivationState();
    resetEngineState();
    resetConfigurationFile();
    resetAdoptionWatch();
    hostInterface::resetHostInterface();
    host = {};
    for (FuncItem& item : menuTable) {
        item.command = nullptr;
        item.commandId = 0;
    }
}

class SimulatedHost {
public:
    SimulatedHost()
    {
        hostDouble.pluginHomePath = folder.hostPath(u"plugins");
        hostDouble.pluginsConfigDirectory = folder.hostPath(u"plugins\\Config");
        folder.makeFolder(u"plugins\\Config");
        data.nppHandle = window.handle();
        data.scintillaMainHandle = viewWindows.handle(HostDouble::mainView);
        data.scintillaSecondHandle = viewWindows.handle(HostDouble::secondView);
    }
    ~SimulatedHost() = default;
    SimulatedHost(const SimulatedHost&) = delete;
    SimulatedHost& operator=(const SimulatedHost&) = delete;

    // setInfo, getName, getFuncsArray, and the menu built from the table.
    void load();
    // load, then the start's notifications (NPPN_READY last).
    void start();
    // The menu item's command, through the function pointer the host was given.
    void runCommand(std::size_t item);
    // A notification from the main window, or from another sender.
    void notify(std::uint32_t code, BufferId buffer = 0);
    void notifyFrom(WindowHandle sender, std::uint32_t code, BufferId buffer = 0);
    // The shutdown's notifications, from NPPN_BEFORESHUTDOWN to NPPN_SHUTDOWN.
    void shutDown();

    // The identifier the host writes into an item (a separator gets none).
    int commandId(std::size_t item) const { return menuTable[item].commandId; }
    bool checked(std::size_t item) const { return hostDouble.isChecked(commandId(item)); }

    // The shipped files' folder and the configuration file.
    void writeDefaultFile(std::string_view text);
    void writeConfiguration(std::string_view text);
    std::u16string configurationFile() const;
    std::string configurationText() const; // empty when there is none

private:
    struct RecordsReset {
        RecordsReset() { resetPluginRecords(); }
        ~RecordsReset() { resetPluginRecords(); }
    };
    RecordsReset reset; // first made, last ended

public:
    TestFolder folder{u"glyphon-host"};
    HostDouble hostDouble;
    HostWindow window{hostDouble};
    EditingViews views{hostDouble};
    ViewWindows viewWindows{views};
    ScriptedUserScope user;

    // What setInfo is given: the main window and the host's two views (a
    // test may take the views away: no direct status function then).
    NppData data;
    // What the plug-in gave the host.
    std::u16string name;
    FuncItem* items = nullptr;
    int itemCount = 0;
};
