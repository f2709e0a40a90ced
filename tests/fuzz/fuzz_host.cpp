#include "fuzz_host.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "host/filesystem_path.h"
#include "host/host_context.h"
#include "platform/sim/simulated_windows.h"

FuzzHost::FuzzHost()
{
    folder = std::filesystem::temp_directory_path() / ("glyphon-fuzz-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "plugins" / "Glyphon");
    std::filesystem::create_directories(folder / "config");
    resetHost();
    registerSimulatedWindow(this, [this](std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
        return hostDouble.receive(message, wParam, lParam);
    });
    host.mainWindow = this;
}

FuzzHost::~FuzzHost()
{
    unregisterSimulatedWindow(this);
    host.mainWindow = nullptr;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void FuzzHost::resetHost()
{
    hostDouble = HostDouble();
    hostDouble.pluginHomePath = hostPath(u"plugins");
    hostDouble.pluginsConfigDirectory = hostPath(u"config");
}

std::u16string FuzzHost::hostPath(std::u16string_view relative) const
{
    std::u16string path = fromFilesystemPath(folder);
    if (!relative.empty()) {
        path += u'\\';
        path += relative;
    }
    return path;
}

std::u16string FuzzHost::write(std::u16string_view relative, std::string_view bytes) const
{
    const std::u16string path = hostPath(relative);
    std::ofstream out(toFilesystemPath(path), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("fuzz host: cannot write a file");
    }
    return path;
}
