#pragma once
// The file chooser as the scripted user meets it: what the chooser showed
// (the request, recorded), and what the user does in it (the reply, a list of
// steps carried out in order until one ends the chooser). Natively the
// simulated chooser fills the request from what the plug-in set up; under
// Wine a driver reads the system's file dialog back into it and carries the
// steps out on the real dialog.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct FileChooserRequest {
    void* owner = nullptr;  // the owner window's handle
    void* window = nullptr; // the chooser's own window (owner of what it shows)
    std::u16string title;
    std::vector<std::u16string> fileTypes; // the names in its list of file types, in order
    unsigned selectedFileType = 0;         // counted from 1
    unsigned options = 0;                  // the system's FOS_ flags
    std::u16string defaultExtension;       // added to a typed name without one (not read back under Wine)
    std::u16string initialFolder;          // where it started; empty natively when it was given none
    std::u16string initialName;            // the file name shown at the start
    std::vector<std::u16string> pushButtons;   // the custom push buttons, by text, in order
    std::vector<std::u16string> openMenuItems; // the Open button's drop-down; the first labels the button
    // What the chooser itself said while open, in order: the system's message
    // for a name that names no file (the chooser stays open).
    std::vector<std::u16string> systemMessages;
};

struct FileChooserStep {
    enum class Action {
        select, // types the name (none: keeps the name shown) and presses Open
        edit,   // types the name and takes "Edit" from the Open button's drop-down
        none,   // presses the custom push button "None"
        cancel, // presses Cancel
        escape, // presses Escape in the file name
        closeBox, // closes the chooser's window
        fail,   // the dialog fails with the given result (simulated only)
    };
    Action action = Action::cancel;
    std::u16string name;
    std::int32_t failure = 0;
};

struct FileChooserReply {
    std::vector<FileChooserStep> steps;
};

inline FileChooserStep selectStep(std::u16string name = {})
{
    return {FileChooserStep::Action::select, std::move(name), 0};
}
inline FileChooserStep editStep(std::u16string name = {}) { return {FileChooserStep::Action::edit, std::move(name), 0}; }
inline FileChooserStep noneStep() { return {FileChooserStep::Action::none, {}, 0}; }
inline FileChooserStep cancelStep() { return {FileChooserStep::Action::cancel, {}, 0}; }
inline FileChooserStep failStep(std::int32_t result) { return {FileChooserStep::Action::fail, {}, result}; }
