#pragma once
// The numbers of the host's messages and notifications that the plug-in uses,
// by their published names, and the few host constants they carry.
#include <cstdint>

// Host messages start at NPPMSG (WM_USER + 1000).
inline constexpr std::uint32_t NPPMSG = 2024;

inline constexpr std::uint32_t NPPM_GETCURRENTSCINTILLA = 2028;
inline constexpr std::uint32_t NPPM_SWITCHTOFILE = 2061;
inline constexpr std::uint32_t NPPM_SETMENUITEMCHECK = 2064;
inline constexpr std::uint32_t NPPM_GETPLUGINSCONFIGDIR = 2070;
inline constexpr std::uint32_t NPPM_MENUCOMMAND = 2072;
inline constexpr std::uint32_t NPPM_GETPOSFROMBUFFERID = 2081;
inline constexpr std::uint32_t NPPM_GETFULLPATHFROMBUFFERID = 2082;
inline constexpr std::uint32_t NPPM_GETCURRENTBUFFERID = 2084;
inline constexpr std::uint32_t NPPM_GETBUFFERLANGTYPE = 2088; // read back by the tests
inline constexpr std::uint32_t NPPM_SETBUFFERLANGTYPE = 2089;
inline constexpr std::uint32_t NPPM_GETBUFFERENCODING = 2090; // read back by the tests
inline constexpr std::uint32_t NPPM_SETBUFFERENCODING = 2091;
inline constexpr std::uint32_t NPPM_DOOPEN = 2101;
inline constexpr std::uint32_t NPPM_GETPLUGINHOMEPATH = 2121;
inline constexpr std::uint32_t NPPM_ISDARKMODEENABLED = 2131;
inline constexpr std::uint32_t NPPM_GETDARKMODECOLORS = 2132;
inline constexpr std::uint32_t NPPM_DARKMODESUBCLASSANDTHEME = 2136;

// Notification codes, in the code field of the notification header.
inline constexpr std::uint32_t NPPN_FIRST = 1000;
inline constexpr std::uint32_t NPPN_READY = 1001;
inline constexpr std::uint32_t NPPN_FILEBEFORECLOSE = 1003;
inline constexpr std::uint32_t NPPN_FILECLOSED = 1005;
inline constexpr std::uint32_t NPPN_FILESAVED = 1008;
inline constexpr std::uint32_t NPPN_SHUTDOWN = 1009;
inline constexpr std::uint32_t NPPN_BEFORESHUTDOWN = 1019;
inline constexpr std::uint32_t NPPN_CANCELSHUTDOWN = 1020;
inline constexpr std::uint32_t NPPN_DARKMODECHANGED = 1027;

// The host's own commands, run with NPPM_MENUCOMMAND.
inline constexpr int IDM_FILE_NEW = 41001;
inline constexpr int IDM_EDIT_SETREADONLY = 42028;

// The host's language type for JSON5, for NPPM_SETBUFFERLANGTYPE.
inline constexpr int L_JSON5 = 86;

// The host's encoding number 1 (its UTF-8 encoding), for NPPM_SETBUFFERENCODING.
inline constexpr int uniUTF8 = 1;
// The host's encoding number 4: UTF-8 without byte-order mark, which it gives
// new documents and plain text files.
inline constexpr int uniCookie = 4;

// NPPM_DARKMODESUBCLASSANDTHEME: subclass and theme a dialog and its controls.
inline constexpr std::uintptr_t dmfInit = 11;

// NPPM_GETPOSFROMBUFFERID answers this when the buffer is open in neither view.
inline constexpr std::intptr_t bufferNotOpen = -1;
