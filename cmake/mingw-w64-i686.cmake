# Cross-compiles for 32-bit Windows (x86) with Debian's mingw-w64 (posix thread model).
set(CMAKE_SYSTEM_PROCESSOR x86)
set(triple i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
