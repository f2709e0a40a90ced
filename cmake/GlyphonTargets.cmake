# Common settings for the project's own targets.

set(GLYPHON_WARNINGS -Wall -Wextra)
if(GLYPHON_WERROR)
  list(APPEND GLYPHON_WARNINGS -Werror)
endif()

if(GLYPHON_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(GLYPHON_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzz targets need clang (libFuzzer)")
  endif()
  # Every library instrumented for coverage and checked; the targets add libFuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(WIN32)
  # One DLL a user copies into plugins\Glyphon\: no mingw runtime DLL beside it.
  add_link_options(-static -static-libgcc -static-libstdc++)
  add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00)
endif()

# Applies the project's warnings and include roots to one of its own targets.
function(glyphon_target_defaults target)
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
  else()
    target_compile_options(${target} PRIVATE ${GLYPHON_WARNINGS})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
  endif()
endfunction()

# glyphon_services(<program> <service library>...): the platform services a
# program is linked with. The portable rooms call services without naming a
# form (the slot glyphon_services in src/CMakeLists.txt); each program names
# its own here: the DLL the Win32 platform, the tool a recording injection,
# the tests the simulated forms. The linker then takes the rooms, the
# program's services and the foundation in that order, with no group.
function(glyphon_services program)
  set_property(TARGET ${program} APPEND PROPERTY GLYPHON_SERVICES ${ARGN})
endfunction()
