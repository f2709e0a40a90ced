#include "ui/file_dialog_failure.h"

std::string fileDialogFailureText(std::string_view what, std::int32_t result)
{
    return "FileDialogBase: " + std::string(what) + " failed with error code " + std::to_string(result) + ".";
}
