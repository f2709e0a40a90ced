#include "ui/adoption_dialogs.h"

TaskDialogRequest adoptionQuestion(const std::u16string& path, WindowHandle owner)
{
    TaskDialogRequest request;
    request.owner = owner;
    request.title = u"Glyphon";
    request.mainInstruction = u"Load this file as your user definitions file?";
    request.content = u"Do you want to load \"" + path + u"\" as your user definitions file now?";
    request.commonButtons = taskDialogYesButton | taskDialogNoButton;
    request.icon = TaskDialogIcon::none;
    return request;
}

TaskDialogRequest invalidJsonWarning(const std::u16string& path, WindowHandle owner)
{
    TaskDialogRequest request;
    request.owner = owner;
    request.title = u"Glyphon";
    request.mainInstruction = u"Invalid JSON file";
    request.content = u"\"" + path + u"\" is not a valid JSON file.";
    request.commonButtons = 0;
    request.icon = TaskDialogIcon::warning;
    return request;
}

TaskDialogRequest cannotOpenFileWarning(const std::u16string& path, WindowHandle owner)
{
    TaskDialogRequest request = invalidJsonWarning(path, owner);
    request.mainInstruction = u"Cannot open file";
    request.content = u"\"" + path + u"\" cannot be opened.";
    return request;
}
