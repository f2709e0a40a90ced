#pragma once
// What the shell was asked to open while the record lives. Natively the
// simulated shell's own record. Under Wine the shell really starts the
// default handler for .htm files: for the record's lifetime that is a small
// recorder program of ours, registered in the prefix, which writes down the
// path it was started with; no browser runs.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

class ShellOpenRecord {
public:
    ShellOpenRecord();
    ~ShellOpenRecord();
    ShellOpenRecord(const ShellOpenRecord&) = delete;
    ShellOpenRecord& operator=(const ShellOpenRecord&) = delete;

    // The paths opened, in order. Under Wine the handler starts a moment after
    // the shell's answer: waits until `expected` have come (or a few seconds),
    // and a short while when none is expected, so that a late one is seen.
    std::vector<std::u16string> opened(std::size_t expected) const;

private:
    std::filesystem::path log;
    std::wstring previousHandler;
    bool hadHandler = false;
};
