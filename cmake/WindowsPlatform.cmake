# Built for Windows itself, the programs use the platform's own Win32 under the two target names
# that the layer has on Linux, so that a program's CMake lists are the same for both.

# The system libraries of the Win32 calls that the programs make.
add_library(tessivane-win32 INTERFACE)
target_link_libraries(tessivane-win32 INTERFACE user32 gdi32 comctl32 winmm kernel32)

# The C runtime's start-up calls WinMain. The runtime and the C++ standard library are linked in
# statically, so that a program needs nothing beyond Windows itself.
add_library(tessivane-win32-entry INTERFACE)
set(CMAKE_MSVC_RUNTIME_LIBRARY "MultiThreaded$<$<CONFIG:Debug>:Debug>")
if(MINGW)
    target_link_options(tessivane-win32-entry INTERFACE -static)
endif()
