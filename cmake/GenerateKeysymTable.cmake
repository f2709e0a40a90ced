# Writes the X11 keysym names as a C++ table, one row per name of the
# keysym definitions header: the name, the keysym's value and the code point
# its comment names (plain, or in parentheses for a legacy keysym), -1 where
# the comment names none. Runs in CMake's script mode on the build machine,
# so the cross build makes the same table as the native one.
#   cmake -DKEYSYM_HEADER=/usr/include/X11/keysymdef.h -DOUTPUT=keysym_rows.inc -P GenerateKeysymTable.cmake
if(NOT EXISTS "${KEYSYM_HEADER}")
  message(FATAL_ERROR "keysym header ${KEYSYM_HEADER} not found (Debian package x11proto-dev)")
endif()
file(STRINGS "${KEYSYM_HEADER}" lines REGEX "^#define XK_[a-zA-Z_0-9]+[ \t]+0x[0-9a-fA-F]+")
set(rows "// Generated from ${KEYSYM_HEADER} by GenerateKeysymTable.cmake; do not edit.\n")
set(count 0)
foreach(line IN LISTS lines)
  string(REGEX MATCH "^#define XK_([a-zA-Z_0-9]+)[ \t]+0x([0-9a-fA-F]+)" definition "${line}")
  set(name "${CMAKE_MATCH_1}")
  set(value "${CMAKE_MATCH_2}")
  set(codePoint "-1")
  if(line MATCHES "/\\*[ \t]*\\(?U\\+([0-9A-Fa-f]+)[ \t)]")
    set(codePoint "0x${CMAKE_MATCH_1}")
  endif()
  string(APPEND rows "{\"${name}\", 0x${value}, ${codePoint}},\n")
  math(EXPR count "${count} + 1")
endforeach()
if(count LESS 1000)
  message(FATAL_ERROR "only ${count} keysym names found in ${KEYSYM_HEADER}")
endif()
# Rewritten only when it changes, so an unchanged table rebuilds nothing.
file(WRITE "${OUTPUT}.tmp" "${rows}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
