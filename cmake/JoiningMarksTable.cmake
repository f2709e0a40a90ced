# Writes the table of combining marks (general categories Mn, Mc and Me)
# from UnicodeData.txt as ranges of code points, for the look-up of the
# character at the caret (src/engine/joining_marks.h). Run as a script:
#   cmake -DUNICODE_DATA=<UnicodeData.txt> -DOUTPUT=<file.cpp> -P JoiningMarksTable.cmake
file(STRINGS ${UNICODE_DATA} lines REGEX "^[0-9A-F]+;[^;]*;M[nce];")
set(ranges "")
set(first -1)
set(last -1)
foreach(line IN LISTS lines)
  string(REGEX MATCH "^[0-9A-F]+" hex "${line}")
  math(EXPR value "0x${hex}")
  math(EXPR next "${last} + 1")
  if(first GREATER_EQUAL 0 AND value EQUAL next)
    set(last ${value})
  else()
    if(first GREATER_EQUAL 0)
      string(APPEND ranges "    {${first}, ${last}},\n")
    endif()
    set(first ${value})
    set(last ${value})
  endif()
endforeach()
if(first GREATER_EQUAL 0)
  string(APPEND ranges "    {${first}, ${last}},\n")
endif()
if(ranges STREQUAL "")
  message(FATAL_ERROR "No combining marks found in ${UNICODE_DATA}")
endif()
set(text "// Generated from ${UNICODE_DATA} by cmake/JoiningMarksTable.cmake; do not edit.
#include \"engine/joining_marks.h\"

const CodePointRange combiningMarkRanges[] = {
${ranges}};
const std::size_t combiningMarkRangeCount = sizeof combiningMarkRanges / sizeof combiningMarkRanges[0];
")
file(WRITE ${OUTPUT}.new "${text}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
