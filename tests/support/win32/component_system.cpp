#include "support/component_system.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <stdexcept>

ComponentSystemScope::ComponentSystemScope()
{
    const HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (FAILED(result)) {
        throw std::runtime_error("cannot initialise the component system");
    }
    initialised = true;
}

ComponentSystemScope::~ComponentSystemScope()
{
    if (initialised) {
        CoUninitialize();
    }
}

std::u16string chooserDefaultFolder()
{
    PWSTR path = nullptr;
    if (FAILED(SHGetKnownFolderPath(FOLDERID_Desktop, 0, nullptr, &path))) {
        return {};
    }
    const std::wstring folder(path);
    CoTaskMemFree(path);
    return std::u16string(folder.begin(), folder.end());
}
