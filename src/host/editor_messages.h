#pragma once
// The editor's (Scintilla's) messages that the plug-in sends, and the status
// values of its direct calls.
#include <cstdint>

// Read back by the tests' substitute views, as the editor's views answer it.
inline constexpr std::uint32_t SCI_GETREADONLY = 2140;

// The look-up of the character at the caret reads these (and the main
// selection's ends, SCI_GETSELECTIONNSTART and SCI_GETSELECTIONNEND below).
inline constexpr std::uint32_t SCI_GETLENGTH = 2006;
inline constexpr std::uint32_t SCI_GETCHARAT = 2007;
inline constexpr std::uint32_t SCI_GETCODEPAGE = 2137;
inline constexpr std::uint32_t SCI_GETMAINSELECTION = 2575;
inline constexpr std::uint32_t SCI_GETSELECTIONNCARET = 2577;

inline constexpr std::uint32_t SCI_GETDIRECTPOINTER = 2185;
inline constexpr std::uint32_t SCI_REPLACETARGET = 2194;
inline constexpr std::uint32_t SCI_SETSTATUS = 2382;
inline constexpr std::uint32_t SCI_SETTARGETRANGE = 2686;
inline constexpr std::uint32_t SCI_GETDIRECTSTATUSFUNCTION = 2772;

// Typed text that holds line breaks and tabs reaches the editor's views as
// its keys would: the auto-completion list closed first, a rectangular or
// thin selection made stream carets, a multi-line selection emptied, then
// the view's own line break and tab.
inline constexpr std::uint32_t SCI_AUTOCCANCEL = 2101;
inline constexpr std::uint32_t SCI_AUTOCACTIVE = 2102;
inline constexpr std::uint32_t SCI_LINEFROMPOSITION = 2166;
inline constexpr std::uint32_t SCI_REPLACESEL = 2170;
inline constexpr std::uint32_t SCI_TAB = 2327;
inline constexpr std::uint32_t SCI_NEWLINE = 2329;
inline constexpr std::uint32_t SCI_SETSELECTIONMODE = 2422;
inline constexpr std::uint32_t SCI_GETSELECTIONMODE = 2423;
inline constexpr std::uint32_t SCI_GETSELECTIONS = 2570;
inline constexpr std::uint32_t SCI_GETSELECTIONNSTART = 2585;
inline constexpr std::uint32_t SCI_GETSELECTIONNEND = 2587;
inline constexpr std::uint32_t SCI_SETMOVEEXTENDSSELECTION = 2719;

// Where the caret is drawn, for the sequence display placed below it.
inline constexpr std::uint32_t SCI_GETCURRENTPOS = 2008;
inline constexpr std::uint32_t SCI_POINTXFROMPOSITION = 2164;
inline constexpr std::uint32_t SCI_POINTYFROMPOSITION = 2165;
inline constexpr std::uint32_t SCI_TEXTHEIGHT = 2279;

inline constexpr std::uintptr_t SC_SEL_STREAM = 0;
inline constexpr std::uintptr_t SC_SEL_RECTANGLE = 1;
inline constexpr std::uintptr_t SC_SEL_LINES = 2;
inline constexpr std::uintptr_t SC_SEL_THIN = 3;

inline constexpr int SC_STATUS_OK = 0;
inline constexpr int SC_STATUS_FAILURE = 1;
inline constexpr int SC_STATUS_BADALLOC = 2;
inline constexpr int SC_STATUS_WARN_START = 1000;
