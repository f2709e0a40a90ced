# Makes the release zip and its Plugin Admin entry (cmake -P, from dist/CMakeLists.txt).
# The zip holds, at its root, the stripped DLL, the command-line tool and the
# shipped files; the entry gives the DLL's version and the zip's SHA-256.
string(REPLACE "|" ";" FILES "${FILES}")

file(REMOVE_RECURSE ${PACKAGE_DIR})
file(MAKE_DIRECTORY ${PACKAGE_DIR})
file(COPY ${DLL} ${TOOL} ${FILES} DESTINATION ${PACKAGE_DIR})
get_filename_component(dll_name ${DLL} NAME)
get_filename_component(tool_name ${TOOL} NAME)
# strip writes a fresh PE time stamp, or SOURCE_DATE_EPOCH's when the
# environment holds it: the configured time, whatever the shell building holds.
if(NOT SOURCE_DATE_EPOCH STREQUAL "")
  set(ENV{SOURCE_DATE_EPOCH} ${SOURCE_DATE_EPOCH})
endif()
foreach(binary ${dll_name} ${tool_name})
  execute_process(COMMAND ${STRIP} --strip-all ${PACKAGE_DIR}/${binary} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot strip ${binary}")
  endif()
endforeach()

file(GLOB entries RELATIVE ${PACKAGE_DIR} ${PACKAGE_DIR}/*)
get_filename_component(zip_dir ${ZIP} DIRECTORY)
file(MAKE_DIRECTORY ${zip_dir})
file(REMOVE ${ZIP})
# Fixed order, times and modes, so that two builds of one commit give one zip.
execute_process(COMMAND ${PYTHON} ${ZIP_WRITER} ${ZIP} ${PACKAGE_DIR} "${SOURCE_DATE_EPOCH}" ${entries}
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot write ${ZIP}")
endif()
file(SHA256 ${ZIP} id)
string(TOLOWER ${id} id)

function(json_text out value)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  set(${out} "\"${value}\"" PARENT_SCOPE)
endfunction()
file(READ ${DESCRIPTION} description)
string(STRIP "${description}" description)
string(REPLACE "\n" " " description "${description}")
set(fields
  folder-name "Glyphon"
  display-name "Glyphon"
  version "${VERSION}"
  npp-compatible-versions "${NPP_COMPATIBLE_VERSIONS}"
  id "${id}"
  repository "${RELEASE_URL}"
  description "${description}"
  author "The Glyphon authors"
  homepage "${HOMEPAGE}")
list(LENGTH fields count)
if(NOT count EQUAL 18)
  message(FATAL_ERROR "a field of the entry holds a semicolon")
endif()
set(entry "{\n")
list(LENGTH fields count)
math(EXPR last "${count} - 2")
foreach(i RANGE 0 ${last} 2)
  math(EXPR j "${i} + 1")
  list(GET fields ${i} key)
  list(GET fields ${j} value)
  json_text(value "${value}")
  string(APPEND entry "    \"${key}\": ${value}")
  if(i LESS last)
    string(APPEND entry ",")
  endif()
  string(APPEND entry "\n")
endforeach()
string(APPEND entry "}\n")
file(WRITE ${ENTRY} "${entry}")
