#pragma once
// The text of the runtime error that ends a file dialog whose step failed:
// "FileDialogBase: " + what + " failed with error code " + the result as a
// signed decimal number (so every failure code has a minus sign) + ".".
// Pure, in the foundation: it calls no platform service, so the services may
// use it.
#include <cstdint>
#include <string>
#include <string_view>

std::string fileDialogFailureText(std::string_view what, std::int32_t result);
