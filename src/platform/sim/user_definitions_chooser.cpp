// The user definitions file chooser on the simulated platform: a chooser
// that shows what the Windows dialog is given (the same texts, types, options
// and controls, the folder and name of the request's path) and is answered
// by the scripted user. It behaves as the system's dialog does: a typed name without
// extension gets the default one, a name that names no file is refused with
// the system's message, a confirmed file passes the same check as on Windows
// before the chooser closes (the request's check), and "None" ends it with
// the button's id.
#include "ui/user_definitions_chooser.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "host/filesystem_path.h"
#include "platform/sim/scripted_user.h"
#include "ui/file_type_filters.h"
#include "ui/preset_file.h"
#include "ui/user_definitions_choice.h"

namespace {

// The system's message for a name that names no file, with FOS_FILEMUSTEXIST.
constexpr char16_t fileDoesNotExist[] = u"File does not exist";

bool isFolder(const std::u16string& path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(toFilesystemPath(path), error);
}

bool isFile(const std::u16string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(toFilesystemPath(path), error);
}

std::u16string hostForm(const std::filesystem::path& path)
{
    std::u16string text = fromFilesystemPath(path);
    for (char16_t& unit : text) {
        if (unit == u'/') {
            unit = u'\\';
        }
    }
    return text;
}

// A name typed into the chooser as the path it names: relative names lie in
// the folder shown (the current directory when the chooser shows its own).
std::u16string resolveTypedName(const std::u16string& name, const std::u16string& folder)
{
    std::u16string path = name;
    const bool absolute = (!name.empty() && name[0] == u'\\') || (name.size() > 1 && name[1] == u':');
    if (!absolute) {
        std::error_code error;
        const std::u16string base = folder.empty() ? hostForm(std::filesystem::current_path(error)) : folder;
        path = base + u"\\" + name;
    }
    const std::size_t leaf = path.rfind(u'\\') + 1;
    if (path.find(u'.', leaf) == std::u16string::npos) {
        path += u".";
        path += userDefinitionsDefaultExtension;
    }
    return path;
}

FileChooserRequest chooserAsShown(const UserDefinitionsChooserRequest& setup)
{
    FileChooserRequest request;
    request.owner = setup.owner;
    request.title = userDefinitionsChooserTitle;
    if (const auto filters = parseFileTypeFilters(userDefinitionsFileTypes)) {
        for (const FileTypeFilter& filter : *filters) {
            request.fileTypes.push_back(filter.name);
        }
    }
    request.selectedFileType = userDefinitionsFileTypeIndex;
    request.options = userDefinitionsChooserOptions;
    request.defaultExtension = userDefinitionsDefaultExtension;
    // As the system: a folder it cannot make an item of sets neither folder nor name.
    const PresetFile preset = splitPresetFile(setup.presetPath);
    if (!preset.folder.has_value()) {
        request.initialName = preset.name;
    } else if (isFolder(*preset.folder)) {
        request.initialFolder = *preset.folder;
        request.initialName = preset.name;
    }
    request.pushButtons = {noneButtonText};
    request.openMenuItems = {selectItemText, editItemText};
    return request;
}

UserDefinitionsChooserEnding runChooser(const FileChooserRequest& request, const UserDefinitionsChooserRequest& setup)
{
    const std::optional<FileChooserReply> reply = scriptedUser.fileChoosers.respond(request);
    if (!reply) {
        scriptedUser.surprises.push_back("file chooser with no scripted reply");
        return {};
    }
    for (const FileChooserStep& step : reply->steps) {
        switch (step.action) {
        case FileChooserStep::Action::select:
        case FileChooserStep::Action::edit: {
            const std::u16string& typed = step.name.empty() ? request.initialName : step.name;
            if (typed.empty()) {
                break; // Open with no name does nothing
            }
            const std::u16string path = resolveTypedName(typed, request.initialFolder);
            if (!isFile(path)) {
                scriptedUser.fileChoosers.shown.back().systemMessages.push_back(fileDoesNotExist);
                break;
            }
            const unsigned item = step.action == FileChooserStep::Action::select ? selectItemId : editItemId;
            const ConfirmationVerdict verdict =
                setup.check(item, [&path] { return path; }, [&request] { return request.window; });
            if (verdict == ConfirmationVerdict::accept) {
                return {0, path, item};
            }
            break;
        }
        case FileChooserStep::Action::none:
            return {static_cast<std::int32_t>(noneButtonId), {}, selectItemId};
        case FileChooserStep::Action::cancel:
        case FileChooserStep::Action::escape:
        case FileChooserStep::Action::closeBox:
            return {};
        case FileChooserStep::Action::fail:
            return {step.failure, {}, std::nullopt};
        }
    }
    scriptedUser.surprises.push_back("file chooser still open when its script ran out; cancelled");
    return {};
}

} // namespace

UserDefinitionsChooserEnding runUserDefinitionsChooser(const UserDefinitionsChooserRequest& setup)
{
    FileChooserRequest request = chooserAsShown(setup);
    int window = 0; // the chooser's window: any address unique while it is shown
    request.window = &window;
    return runChooser(request, setup);
}
