#pragma once
// What the fuzz targets share: a folder of their own for the files they
// write (made once per process, removed at its end), and a host double
// behind the simulated main window whose plug-in home is that folder.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/sim/host_double.h"

class FuzzHost {
public:
    FuzzHost();
    ~FuzzHost();
    FuzzHost(const FuzzHost&) = delete;
    FuzzHost& operator=(const FuzzHost&) = delete;

    // The file's path as the plug-in holds it, after writing the bytes there.
    std::u16string write(std::u16string_view relative, std::string_view bytes) const;
    std::u16string hostPath(std::u16string_view relative = {}) const;

    // A fresh host double for the next input (buffers, record, answers).
    void resetHost();

    HostDouble hostDouble;

private:
    std::filesystem::path folder;
};
