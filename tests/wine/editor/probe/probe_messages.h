#pragma once
// The host and editor messages the probe sends beyond those Glyphon sends
// (host/host_messages.h, host/editor_messages.h): a few that read state back.
#include <cstdint>

#include "host/editor_messages.h"
#include "host/host_messages.h"


inline constexpr std::uint32_t NPPN_FILEOPENED = 1004;
inline constexpr std::uint32_t NPPN_FILEBEFOREOPEN = 1006;

inline constexpr std::uint32_t SCI_GETTEXT = 2182;
inline constexpr std::uint32_t SCI_GETOVERTYPE = 2187;
