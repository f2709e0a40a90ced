#include "support/simulated_host.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "host/filesystem_path.h"
#include "host/door/host_interface.h"
#include "host/host_messages.h"
#include "host/notification_record.h"
#include "support/editor_order.h"

void SimulatedHost::load()
{
    items = loadInEditorOrder([this] { hostInterface::setInfo(data); }, [this] { name = hostInterface::getName(); },
                              hostInterface::getFuncsArray, itemCount);
}

void SimulatedHost::start()
{
    load();
    startInEditorOrder([this](std::uint32_t code, BufferId buffer) { notify(code, buffer); },
                       hostDouble.currentBufferId());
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
    shutDownInEditorOrder([this](std::uint32_t code, BufferId buffer) { notify(code, buffer); },
                          hostDouble.currentBufferId(), openDocuments(hostDouble));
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
