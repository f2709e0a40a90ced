#pragma once
// Platform service: what a module says about itself. On Windows the product
// version of its version resource (type version, identifier 1) and the link
// time stamp of the file header the module instance points to.
#include <cstdint>
#include <optional>

#include "host/host_types.h"
#include "ui/about_text.h"

// None when the version resource cannot be found, loaded, locked or read.
std::optional<ProductVersion> moduleProductVersion(ModuleHandle module);

// Seconds since 1970-01-01 00:00:00 UTC, as the linker wrote them.
std::uint32_t moduleLinkTime(ModuleHandle module);
