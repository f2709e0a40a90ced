#pragma once
// The host initialises the component system on its user-interface thread
// before the plug-in shows a file dialog; a test that shows one does the same
// for its lifetime (natively there is nothing to initialise).
class ComponentSystemScope {
public:
    ComponentSystemScope();
    ~ComponentSystemScope();
    ComponentSystemScope(const ComponentSystemScope&) = delete;
    ComponentSystemScope& operator=(const ComponentSystemScope&) = delete;

private:
    bool initialised = false;
};

// The folder a file chooser starts in when it is given none, as the scripted
// user's record shows it: natively empty (the simulated chooser's own);
// under Wine the desktop folder, where Wine's file dialog starts.
#include <string>
std::u16string chooserDefaultFolder();
