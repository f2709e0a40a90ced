#include "platform/sim/host_double.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "host/filesystem_path.h"
#include "host/host_messages.h"

namespace {

// The host's two-step text answer for messages that take a buffer size: with
// no buffer, the length in UTF-16 units without the terminator; with a buffer
// large enough for text and terminator, the text; with a smaller one, nothing.
std::intptr_t answerSizedText(const std::u16string& text, std::uintptr_t size, std::intptr_t buffer, std::intptr_t copied)
{
    if (buffer == 0) {
        return static_cast<std::intptr_t>(text.size());
    }
    if (size <= text.size()) {
        return 0;
    }
    auto* units = reinterpret_cast<char16_t*>(buffer);
    std::copy(text.begin(), text.end(), units);
    units[text.size()] = u'\0';
    return copied;
}

// The colours of the editor's default dark theme, in the order the editor
// writes them (measured in Notepad++ 8.8.9), for a record of exactly their size.
std::intptr_t answerDarkModeColours(std::uintptr_t size, std::intptr_t address)
{
    static constexpr std::uint32_t colours[12] = {0x202020, 0x383838, 0x454545, 0x202020, 0x0000B0, 0xE0E0E0,
                                                  0xC0C0C0, 0x808080, 0x00FFFF, 0x646464, 0x9B9B9B, 0x484848};
    if (address == 0 || size != sizeof colours) {
        return 0;
    }
    std::copy(std::begin(colours), std::end(colours), reinterpret_cast<std::uint32_t*>(address));
    return 1;
}

std::u16string textAt(std::intptr_t address)
{
    if (address == 0) {
        return {};
    }
    return std::u16string(reinterpret_cast<const char16_t*>(address));
}

// The editor compares paths as Windows does, without regard to letter case
// (here for the letters of ASCII).
bool samePath(const std::u16string& first, const std::u16string& second)
{
    auto fold = [](char16_t unit) { return unit >= u'a' && unit <= u'z' ? static_cast<char16_t>(unit - 32) : unit; };
    return first.size() == second.size() &&
           std::equal(first.begin(), first.end(), second.begin(), [&](char16_t a, char16_t b) { return fold(a) == fold(b); });
}

bool isFile(const std::u16string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(toFilesystemPath(path), error);
}

} // namespace

HostDouble::HostDouble() { newDocument(); }

std::size_t HostDouble::countOf(std::uint32_t message) const
{
    return static_cast<std::size_t>(
        std::count_if(received.begin(), received.end(), [&](const Message& m) { return m.message == message; }));
}

bool HostDouble::isChecked(int commandId) const
{
    const auto found = menuChecks.find(commandId);
    return found != menuChecks.end() && found->second;
}

std::intptr_t HostDouble::receive(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam)
{
    received.push_back({message, wParam, lParam});
    if (answerZero) {
        return 0;
    }
    switch (message) {
    case NPPM_GETCURRENTSCINTILLA:
        if (lParam != 0) {
            *reinterpret_cast<int*>(lParam) = reportedView.value_or(current);
        }
        return 1;
    case NPPM_SWITCHTOFILE:
        return switchToFile(textAt(lParam));
    case NPPM_SETMENUITEMCHECK:
        menuChecks[static_cast<int>(wParam)] = lParam != 0;
        return 1;
    case NPPM_GETPLUGINSCONFIGDIR:
        // The host answers the second step with TRUE, not with the length.
        return answerSizedText(pluginsConfigDirectory, wParam, lParam, 1);
    case NPPM_MENUCOMMAND:
        runCommand(static_cast<int>(lParam));
        return 1;
    case NPPM_GETPOSFROMBUFFERID:
        return position(static_cast<BufferId>(wParam), static_cast<int>(lParam));
    case NPPM_GETFULLPATHFROMBUFFERID: {
        const Buffer* found = buffer(static_cast<BufferId>(wParam));
        if (found == nullptr) {
            return -1;
        }
        if (lParam != 0) {
            auto* units = reinterpret_cast<char16_t*>(lParam);
            std::copy(found->path.begin(), found->path.end(), units);
            units[found->path.size()] = u'\0';
        }
        return static_cast<std::intptr_t>(found->path.size());
    }
    case NPPM_GETCURRENTBUFFERID:
        return static_cast<std::intptr_t>(currentBufferId());
    case NPPM_GETBUFFERLANGTYPE: {
        const Buffer* found = buffer(static_cast<BufferId>(wParam));
        return found == nullptr ? 0 : found->languageType;
    }
    case NPPM_GETBUFFERENCODING: {
        const Buffer* found = buffer(static_cast<BufferId>(wParam));
        return found == nullptr ? 0 : found->encoding;
    }
    case NPPM_SETBUFFERLANGTYPE: {
        Buffer* found = findBuffer(static_cast<BufferId>(wParam));
        if (found == nullptr) {
            return 0;
        }
        found->languageType = static_cast<int>(lParam);
        return 1;
    }
    case NPPM_SETBUFFERENCODING: {
        // The host changes the encoding of new, unsaved documents only.
        Buffer* found = findBuffer(static_cast<BufferId>(wParam));
        if (found == nullptr || !found->untitled || refuseEncoding) {
            return 0;
        }
        found->encoding = static_cast<int>(lParam);
        return 1;
    }
    case NPPM_DOOPEN:
        return doOpen(textAt(lParam));
    case NPPM_GETPLUGINHOMEPATH:
        if (lParam == 0 && claimedPluginHomePathLength != 0) {
            return claimedPluginHomePathLength;
        }
        return answerSizedText(pluginHomePath, wParam, lParam, static_cast<std::intptr_t>(pluginHomePath.size()));
    case NPPM_DARKMODESUBCLASSANDTHEME:
        return 1;
    case NPPM_ISDARKMODEENABLED:
        return darkMode ? 1 : 0;
    case NPPM_GETDARKMODECOLORS:
        return answerDarkModeColours(wParam, lParam);
    default:
        return 0;
    }
}

BufferId HostDouble::openFile(const std::u16string& path, int view)
{
    for (const auto& [id, open] : buffers) {
        if (!open.untitled && samePath(open.path, path)) {
            View& target = views[view];
            if (std::find(target.buffers.begin(), target.buffers.end(), id) == target.buffers.end()) {
                target.buffers.push_back(id);
            }
            activate(id, view);
            return id;
        }
    }
    const BufferId id = nextId;
    nextId += 0x10;
    Buffer& made = buffers[id];
    made.id = id;
    made.path = path;
    views[view].buffers.push_back(id);
    activate(id, view);
    return id;
}

BufferId HostDouble::newDocument()
{
    const BufferId id = nextId;
    nextId += 0x10;
    Buffer& made = buffers[id];
    made.id = id;
    made.untitled = true;
    const std::string number = std::to_string(++untitledCount);
    made.path = u"new " + std::u16string(number.begin(), number.end());
    views[current].buffers.push_back(id);
    activate(id, current);
    return id;
}

void HostDouble::closeBuffer(BufferId id, int view)
{
    View& from = views[view];
    const auto at = std::find(from.buffers.begin(), from.buffers.end(), id);
    if (at == from.buffers.end()) {
        return;
    }
    const std::size_t index = static_cast<std::size_t>(at - from.buffers.begin());
    from.buffers.erase(at);
    if (from.active == id) {
        from.active = from.buffers.empty() ? 0 : from.buffers[std::min(index, from.buffers.size() - 1)];
    }
    if (position(id, mainView) == bufferNotOpen) {
        buffers.erase(id);
    }
}

bool HostDouble::saveAs(BufferId id, const std::u16string& path)
{
    Buffer* document = findBuffer(id);
    if (document == nullptr) {
        return false;
    }
    std::ofstream file(toFilesystemPath(path), std::ios::binary | std::ios::trunc);
    if (document->encoding == uniUTF8) {
        file << "\xEF\xBB\xBF";
    }
    file << document->text;
    file.close();
    if (!file) {
        return false;
    }
    document->path = path;
    document->untitled = false;
    return true;
}

void HostDouble::activate(BufferId id, int view)
{
    views[view].active = id;
    current = view;
}

void HostDouble::setCurrentView(int view) { current = view; }

BufferId HostDouble::currentBufferId() const { return views[current].active; }

const HostDouble::Buffer* HostDouble::buffer(BufferId id) const
{
    const auto found = buffers.find(id);
    return found == buffers.end() ? nullptr : &found->second;
}

const HostDouble::Buffer* HostDouble::bufferWithPath(const std::u16string& path) const
{
    for (const auto& [id, open] : buffers) {
        if (samePath(open.path, path)) {
            return &open;
        }
    }
    return nullptr;
}

HostDouble::Buffer* HostDouble::buffer(BufferId id) { return findBuffer(id); }

HostDouble::Buffer* HostDouble::findBuffer(BufferId id)
{
    const auto found = buffers.find(id);
    return found == buffers.end() ? nullptr : &found->second;
}

// The host's answer: the view in bits 30 and 31, the index in that view below;
// the priority view is searched first.
std::intptr_t HostDouble::position(BufferId id, int priorityView) const
{
    const int order[2] = {priorityView == secondView ? secondView : mainView,
                          priorityView == secondView ? mainView : secondView};
    for (const int view : order) {
        const auto& list = views[view].buffers;
        const auto at = std::find(list.begin(), list.end(), id);
        if (at != list.end()) {
            return (static_cast<std::intptr_t>(view) << 30) | (at - list.begin());
        }
    }
    return bufferNotOpen;
}

std::intptr_t HostDouble::doOpen(const std::u16string& path)
{
    if (refuseOpen) {
        return 0;
    }
    if (const Buffer* open = bufferWithPath(path); open != nullptr && !open->untitled) {
        return switchToFile(path);
    }
    if (!isFile(path)) {
        return 0;
    }
    openFile(path, current);
    return 1;
}

std::intptr_t HostDouble::switchToFile(const std::u16string& path)
{
    const Buffer* open = bufferWithPath(path);
    if (open == nullptr) {
        return 0;
    }
    const BufferId id = open->id;
    const int view = position(id, current) >> 30;
    activate(id, view);
    return 1;
}

void HostDouble::runCommand(int command)
{
    menuCommands.push_back(command);
    if (command == IDM_FILE_NEW) {
        newDocument();
    } else if (command == IDM_EDIT_SETREADONLY) {
        if (Buffer* document = findBuffer(currentBufferId())) {
            document->readOnly = !document->readOnly;
        }
    }
}
