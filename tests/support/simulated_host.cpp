#include "support/simulated_host.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "host/filesystem_path.h"
#include "host/host_interface.h"
#include "host/host_messages.h"
#include "host/notification_record.h"

void SimulatedHost::load()
{
    hostInterface::setInfo(data);
    name = hostInterface::getName();
    items = hostInterface::getFuncsArray(&itemCount);
    // The host builds its Plugins menu from the records and writes each one's identifier.
    for (int i = 0; i < itemCount; ++i) {
        items[i].commandId = commandId(static_cast<std::size_t>(i));
    }
}

void SimulatedHost::start()
{
    load();
    notify(NPPN_READY);
}

void SimulatedHost::runCommand(std::size_t item)
{
    ASSERT_NE(items, nullptr) << "the plug-in is not loaded";
    ASSERT_LT(item, static_cast<std::size_t>(itemCount));
    ASSERT_NE(items[item].command, nullptr) << "item " << item << " is a separator";
    items[item].command();
}

void SimulatedHost::notify(std::uint32_t code, BufferId buffer) { notifyFrom(data.nppHandle, code, buffer); }

void SimulatedHost::notifyFrom(WindowHandle sender, std::uint32_t code, BufferId buffer)
{
    SCNotification notification;
    notification.nmhdr.hwndFrom = sender;
    notification.nmhdr.idFrom = buffer;
    notification.nmhdr.code = code;
    hostInterface::beNotified(&notification);
}

void SimulatedHost::shutDown()
{
    notify(NPPN_BEFORESHUTDOWN);
    notify(NPPN_SHUTDOWN);
}

void SimulatedHost::writeDefaultFile(std::string_view text)
{
    folder.write(u"plugins\\Glyphon\\glyphon-default.jsonc", text);
}

void SimulatedHost::writeConfiguration(std::string_view text) { folder.write(u"plugins\\Config\\Glyphon.json", text); }

std::u16string SimulatedHost::configurationFile() const { return folder.hostPath(u"plugins\\Config\\Glyphon.json"); }

std::string SimulatedHost::configurationText() const
{
    std::ifstream stream(toFilesystemPath(configurationFile()), std::ios::in | std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}
