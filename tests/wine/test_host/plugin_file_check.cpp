/*
 * Judges a plug-in's file from its bytes alone: the whole file is read into memory and its headers
 * are followed from the DOS header to the export names. Image does every read with a bounds check
 * and answers nullopt for one that leaves the file, so a truncated or damaged file ends as a
 * listed problem. Sections turns the addresses used in a loaded image into file offsets, which
 * readExports needs for the table and for each name. checkPluginFile drives these steps, gathers
 * the problems and stops early where the next structure could not be read sensibly.
 */
#include "plugin_file_check.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

namespace {

// The editor takes only plug-ins built for its own machine; the test host,
// built like it for x64 or for x86, checks for its own.
#ifdef _WIN64
constexpr WORD ownMachine = IMAGE_FILE_MACHINE_AMD64;
constexpr const char* ownMachineName = "x86-64";
// The magic word tells which of the two optional header layouts follows, so it has to match
// OwnOptionalHeader before that structure is read.
constexpr WORD ownOptionalMagic = IMAGE_NT_OPTIONAL_HDR64_MAGIC;
constexpr const char* ownImageKind = "PE32+";
using OwnOptionalHeader = IMAGE_OPTIONAL_HEADER64;
#else
constexpr WORD ownMachine = IMAGE_FILE_MACHINE_I386;
constexpr const char* ownMachineName = "x86";
constexpr WORD ownOptionalMagic = IMAGE_NT_OPTIONAL_HDR32_MAGIC;
constexpr const char* ownImageKind = "PE32";
using OwnOptionalHeader = IMAGE_OPTIONAL_HEADER32;
#endif

class Image {
public:
    explicit Image(std::vector<char> bytes) : bytes(std::move(bytes)) {}

    // Copies a T out of the bytes, because an offset taken from the file need not be aligned for
    // T. The first test keeps the subtraction from wrapping: in a file of 100 bytes a DWORD at 98
    // leaves 2 bytes, fewer than 4, and gives nullopt.
    template <typename T>
    std::optional<T> at(std::size_t offset) const
    {
        if (offset > bytes.size() || bytes.size() - offset < sizeof(T)) {
            return std::nullopt;
        }
        T value;
        std::memcpy(&value, bytes.data() + offset, sizeof(T));
        return value;
    }

    // The text must end with a zero byte inside the file; one that runs to the end of the bytes
    // counts as unreadable.
    std::optional<std::string> textAt(std::size_t offset) const
    {
        if (offset >= bytes.size()) {
            return std::nullopt;
        }
        const auto end = std::find(bytes.begin() + static_cast<std::ptrdiff_t>(offset), bytes.end(), '\0');
        if (end == bytes.end()) {
            return std::nullopt;
        }
        return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(offset), end);
    }

private:
    std::vector<char> bytes;
};

// Keeps a reference to the image, which therefore has to outlive it.
struct Sections {
    const Image& image;
    std::size_t table;
    unsigned count;

    // The file offset of a relative virtual address, through the section that holds it.
    std::optional<std::size_t> offsetOf(DWORD rva) const
    {
        for (unsigned i = 0; i < count; ++i) {
            const auto section = image.at<IMAGE_SECTION_HEADER>(table + i * sizeof(IMAGE_SECTION_HEADER));
            if (!section) {
                return std::nullopt;
            }
            // Either size can be the larger one: raw data is padded to the file alignment, while
            // zero-filled memory has no bytes in the file. The offset returned may thus lie beyond
            // the raw data, and the caller's read checks it against the file's end.
            const DWORD size = std::max(section->Misc.VirtualSize, section->SizeOfRawData);
            if (rva >= section->VirtualAddress && rva - section->VirtualAddress < size) {
                // With a section at address 0x1000 whose data starts at 0x400 in the file, address
                // 0x1234 becomes 0x400 + 0x234 = 0x634.
                return std::size_t{section->PointerToRawData} + (rva - section->VirtualAddress);
            }
        }
        return std::nullopt;
    }
};

std::string hex(unsigned value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", value);
    return text;
}

void readExports(const Image& image, const Sections& sections, const IMAGE_DATA_DIRECTORY& directory,
                 PluginFileCheck& check)
{
    if (directory.VirtualAddress == 0 || directory.Size == 0) {
        check.problems.push_back("exports nothing");
        return;
    }
    // Each step runs only if the one before it succeeded, so a single test of namesOffset covers
    // all three.
    const auto tableOffset = sections.offsetOf(directory.VirtualAddress);
    const auto table = tableOffset ? image.at<IMAGE_EXPORT_DIRECTORY>(*tableOffset) : std::nullopt;
    const auto namesOffset = table ? sections.offsetOf(table->AddressOfNames) : std::nullopt;
    if (!namesOffset) {
        check.problems.push_back("export table unreadable");
        return;
    }
    // The name table is an array of DWORD addresses, each leading to a text. Names read before a
    // failure stay in the list, and a count that is too large ends at the first entry that cannot
    // be read.
    for (DWORD i = 0; i < table->NumberOfNames; ++i) {
        const auto nameRva = image.at<DWORD>(*namesOffset + i * sizeof(DWORD));
        const auto nameOffset = nameRva ? sections.offsetOf(*nameRva) : std::nullopt;
        const auto name = nameOffset ? image.textAt(*nameOffset) : std::nullopt;
        if (!name) {
            check.problems.push_back("export table unreadable");
            return;
        }
        check.exports.push_back(*name);
    }
}

} // namespace

PluginFileCheck checkPluginFile(const std::filesystem::path& file)
{
    PluginFileCheck check;
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        check.problems.push_back("cannot be read");
        return check;
    }
    const Image image(std::vector<char>(std::istreambuf_iterator<char>(stream), {}));

    const auto dos = image.at<IMAGE_DOS_HEADER>(0);
    if (!dos || dos->e_magic != IMAGE_DOS_SIGNATURE) {
        check.problems.push_back("not a Windows image");
        return check;
    }
    // A negative e_lfanew becomes a huge offset here, which the bounds check on the signature then
    // refuses.
    const std::size_t ntOffset = static_cast<std::size_t>(dos->e_lfanew);
    const auto signature = image.at<DWORD>(ntOffset);
    const auto header = image.at<IMAGE_FILE_HEADER>(ntOffset + sizeof(DWORD));
    if (!signature || *signature != IMAGE_NT_SIGNATURE || !header) {
        check.problems.push_back("not a Windows image");
        return check;
    }
    check.timeDateStamp = header->TimeDateStamp;
    // A wrong machine or a missing DLL flag does not end the check, so one call can report several
    // problems.
    if (header->Machine != ownMachine) {
        check.problems.push_back("machine " + hex(header->Machine) + ", not " + ownMachineName);
    }
    if ((header->Characteristics & IMAGE_FILE_DLL) == 0) {
        check.problems.push_back("not a DLL");
    }
    const std::size_t optionalOffset = ntOffset + sizeof(DWORD) + sizeof(IMAGE_FILE_HEADER);
    const auto magic = image.at<WORD>(optionalOffset);
    if (!magic || *magic != ownOptionalMagic) {
        check.problems.push_back(std::string("not a ") + ownImageKind + " image");
        return check;
    }
    const auto optional = image.at<OwnOptionalHeader>(optionalOffset);
    // The header says how many data directories it has; the export directory is the first, so a
    // count of 0 means there is none.
    if (!optional || optional->NumberOfRvaAndSizes <= IMAGE_DIRECTORY_ENTRY_EXPORT) {
        check.problems.push_back("exports nothing");
        return check;
    }
    // The section table follows the optional header at the size the file declares, which need not
    // equal sizeof(OwnOptionalHeader).
    const Sections sections{image, optionalOffset + header->SizeOfOptionalHeader, header->NumberOfSections};
    readExports(image, sections, optional->DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT], check);
    if (check.exports.empty() && check.problems.empty()) {
        check.problems.push_back("exports nothing");
    }
    // Runs even when the table was empty or unreadable, so that problem is followed by one line
    // for each interface function not found.
    for (const std::string& name : pluginExportNames) {
        if (std::find(check.exports.begin(), check.exports.end(), name) == check.exports.end()) {
            check.problems.push_back("does not export " + name);
        }
    }
    return check;
}
