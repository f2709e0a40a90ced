# Third-party libraries, all from Debian's packages.

if(WIN32)
  # The cross compiler must not see /usr/include (glibc headers), only nlohmann's folder.
  set(host_include ${CMAKE_BINARY_DIR}/host-include)
  file(MAKE_DIRECTORY ${host_include})
  if(NOT EXISTS ${host_include}/nlohmann)
    file(CREATE_LINK /usr/include/nlohmann ${host_include}/nlohmann SYMBOLIC)
  endif()
  add_library(nlohmann_json INTERFACE)
  target_include_directories(nlohmann_json SYSTEM INTERFACE ${host_include})
  add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)

  # GoogleTest compiled from Debian's sources with the cross compiler.
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
else()
  find_package(nlohmann_json 3.11 REQUIRED)
  if(NOT GLYPHON_HOST_TOOLS)
    find_package(GTest REQUIRED)
  endif()
  find_path(UTF8PROC_INCLUDE_DIR utf8proc.h REQUIRED)
  find_library(UTF8PROC_LIBRARY utf8proc REQUIRED)
  add_library(utf8proc::utf8proc UNKNOWN IMPORTED)
  set_target_properties(utf8proc::utf8proc PROPERTIES
    IMPORTED_LOCATION ${UTF8PROC_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${UTF8PROC_INCLUDE_DIR})
  if(GLYPHON_BENCHMARKS AND NOT GLYPHON_HOST_TOOLS)
    find_package(benchmark REQUIRED)
  endif()
endif()
