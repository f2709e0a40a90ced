#pragma once
// The editor's (Scintilla's) messages that the plug-in sends, and the status
// values of its direct calls.
#include <cstdint>

// Read back by the tests' substitute views, as the editor's views answer it.
inline constexpr std::uint32_t SCI_GETREADONLY = 2140;

// The look-up of the character at the caret reads these.
inline constexpr std::uint32_t SCI_GETLENGTH = 2006;
inline constexpr std::uint32_t SCI_GETCHARAT = 2007;
inline constexpr std::uint32_t SCI_GETCODEPAGE = 2137;
inline constexpr std::uint32_t SCI_GETMAINSELECTION = 2575;
inline constexpr std::uint32_t SCI_GETSELECTIONNCARET = 2577;
inline constexpr std::uint32_t SCI_GETSELECTIONNSTART = 2585;
inline constexpr std::uint32_t SCI_GETSELECTIONNEND = 2587;

inline constexpr std::uint32_t SCI_GETDIRECTPOINTER = 2185;
inline constexpr std::uint32_t SCI_REPLACETARGET = 2194;
inline constexpr std::uint32_t SCI_SETSTATUS = 2382;
inline constexpr std::uint32_t SCI_SETTARGETRANGE = 2686;
inline constexpr std::uint32_t SCI_GETDIRECTSTATUSFUNCTION = 2772;

inline constexpr int SC_STATUS_OK = 0;
inline constexpr int SC_STATUS_FAILURE = 1;
inline constexpr int SC_STATUS_BADALLOC = 2;
inline constexpr int SC_STATUS_WARN_START = 1000;
