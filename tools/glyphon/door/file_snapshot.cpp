#include "door/file_snapshot.h"

#include "door/plugin_bridge.h"
#include "host/filesystem_path.h"
#include "settings/text_conversion.h"

#include <atomic>
#include <fstream>
#include <system_error>

namespace {

std::filesystem::path freshTemporaryPath(std::error_code& error)
{
    static std::atomic<unsigned> counter{0};
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error) return {};
    const auto stamp = std::filesystem::file_time_type::clock::now().time_since_epoch().count();
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path candidate =
            folder / ("glyphon-" + std::to_string(stamp) + "-" + std::to_string(counter++) + ".jsonc");
        if (!std::filesystem::exists(candidate, error) && !error) return candidate;
    }
    error = std::make_error_code(std::errc::file_exists);
    return {};
}

} // namespace

FileSnapshot::FileSnapshot(const std::optional<std::string>& given) : path(given)
{
    if (!given) return;
    const std::filesystem::path file = toolPath(*given);
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (error || !std::filesystem::exists(status) || std::filesystem::is_regular_file(status) ||
        std::filesystem::is_directory(status)) {
        return;
    }
    std::ifstream source(file, std::ios::binary);
    if (!source.is_open()) return; // the plug-in's read says it cannot be opened
    const std::filesystem::path target = freshTemporaryPath(error);
    if (error) return;
    std::ofstream copied(target, std::ios::binary);
    copy = target; // removed again even when the copy fails half-way
    if (source.peek() != std::ifstream::traits_type::eof()) copied << source.rdbuf();
    copied.close();
    if (!copied || source.bad()) return;
    path = toUtf8(fromFilesystemPath(target));
}

FileSnapshot::~FileSnapshot()
{
    if (copy.empty()) return;
    std::error_code ignored;
    std::filesystem::remove(copy, ignored);
}
