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

# The one link group of the project, around every program's libraries. The
# portable rooms are libraries in layer order (src/CMakeLists.txt), but the
# platform services are chosen per program (the tool's recording injection,
# the tests' simulated forms), so no room names the service it needs, and a
# room holds both sides of a service: what calls it (the engine's output calls
# the injection, the commands run the dialogs) and what it calls (the
# engine's hook procedure, the UTF-8 coders, the dialogs' decisions). No
# single order of the static libraries serves every program, so the linker
# searches them as one group. The C++ runtime goes into the
# group too, so that a library template instantiated by the runtime is taken
# from there, not from whichever object of the core happens to hold a copy
# (which would pull in that object's own platform services).
if(WIN32)
  set(glyphon_group_end "-Wl,--end-group")
else()
  set(glyphon_group_end "-lstdc++ -Wl,--end-group")
endif()
foreach(rule CMAKE_CXX_LINK_EXECUTABLE CMAKE_CXX_CREATE_SHARED_LIBRARY)
  string(REPLACE "<LINK_LIBRARIES>" "-Wl,--start-group <LINK_LIBRARIES> ${glyphon_group_end}" ${rule} "${${rule}}")
endforeach()
