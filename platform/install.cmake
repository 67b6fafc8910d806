# What `cmake --install` gives a Win32 program outside this repository: the two libraries, the
# headers and a pkg-config file, so that one line builds it:
#   c++ program.cpp $(pkg-config --cflags --libs tessivane-win32)
install(TARGETS tessivane-win32 tessivane-win32-entry
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development)
install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/include/
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tessivane-win32 COMPONENT development)

# The libraries are static archives, so what they link against must reach the program's own
# link line: public requirements, not private ones that only `pkg-config --static` would list.
# The layer is C++, so a C program linked with `cc` also needs the C++ runtime, libm and threads.
set(TESSIVANE_PC_REQUIRES "fontconfig freetype2")
if(TESSIVANE_GTK_DRIVER)
    string(APPEND TESSIVANE_PC_REQUIRES " gtk+-3.0 x11")
endif()
# The prefix is found from the file's own place, so an installation can be moved.
file(RELATIVE_PATH TESSIVANE_PC_TO_PREFIX "/prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/prefix")
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/tessivane-win32.pc.in
               ${CMAKE_CURRENT_BINARY_DIR}/tessivane-win32.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tessivane-win32.pc
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT development)

# The CMake package: find_package(TessivaneWin32) with the prefix on CMAKE_PREFIX_PATH.
set(TESSIVANE_CMAKE_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/TessivaneWin32)
file(RELATIVE_PATH TESSIVANE_CONFIG_TO_PREFIX "/prefix/${TESSIVANE_CMAKE_PACKAGE_DIR}" "/prefix")
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/TessivaneWin32Config.cmake.in
               ${CMAKE_CURRENT_BINARY_DIR}/TessivaneWin32Config.cmake @ONLY)
include(CMakePackageConfigHelpers)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/TessivaneWin32ConfigVersion.cmake
                                 VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/TessivaneWin32Config.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/TessivaneWin32ConfigVersion.cmake
        DESTINATION ${TESSIVANE_CMAKE_PACKAGE_DIR} COMPONENT development)
