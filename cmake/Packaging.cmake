# Debian packages, made by `cmake --build build --target package` into build/packages/:
#   tessivane               the two programs, the desktop entry, icons, man pages, metainfo
#   libtessivane-win32-dev  the layer's static libraries, headers and pkg-config file
# The programs' dependencies are worked out from the binaries (dpkg-shlibdeps); the -dev
# package needs its resource compiler's libraries, worked out the same way, and what its
# pkg-config file requires.
set(TESSIVANE_HOMEPAGE "https://tessivane.example.org" CACHE STRING
    "The project's address, named in the packages and the AppStream metainfo")
set(TESSIVANE_APPSTREAM_ID "org.example.tessivane" CACHE STRING
    "The AppStream component id: the homepage's domain reversed")
set(TESSIVANE_MAINTAINER "Tessivane developers <maintainers@tessivane.example.org>" CACHE STRING
    "The packages' maintainer")

# Writes FILE.gz beside FILE, as Debian wants its documentation: best compression, no time stamp.
function(tessivane_gzip file)
    execute_process(COMMAND gzip -9nc ${file} OUTPUT_FILE ${file}.gz COMMAND_ERROR_IS_FATAL ANY)
endfunction()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessivane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${TESSIVANE_MAINTAINER})
set(CPACK_PACKAGE_HOMEPAGE_URL ${TESSIVANE_HOMEPAGE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Below the folder CPack runs in: the build tree for the `package` target.
set(CPACK_OUTPUT_FILE_PREFIX packages)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program development)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME tessivane)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SECTION science)
# The first line is the synopsis; CPack indents the rest and marks the empty line.
set(CPACK_COMPONENT_PROGRAM_DESCRIPTION
    "sampling patterns stretched from a square to a long strip
Tessivane builds four sets of 225 points in the unit square (Hammersley,
stratified, random and ordered), draws each as a labelled panel in one window
and stretches the panels back and forth between a square and a long strip.

tessivane-export writes the point sets, frames as PNG and the animation as a
GIF without a window on screen.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libtessivane-win32-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(development_depends "pkg-config, libfontconfig-dev, libfreetype-dev")
# The GTK driver, and with it gtk+-3.0 and x11 in the pkg-config file, is built wherever GTK is
# found; TESSIVANE_GTK_DRIVER itself is only decided later, in platform/.
if(GTK3_FOUND)
    string(APPEND development_depends ", libgtk-3-dev, libx11-dev")
endif()
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS ${development_depends})
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION
    "Win32 subset for Linux - development files
A subset of the Win32 API for Linux: windows, messages, menus, GDI, fonts and
timers on GTK 3 or on a headless display, as static libraries with their
headers, a pkg-config file (tessivane-win32), a CMake package
(TessivaneWin32) and the resource compiler tessivane-rc, so that ordinary
Win32 programs build and run unchanged.")

# What Debian asks of every package: its copyright file and a changelog.
foreach(component program development)
    string(TOUPPER ${component} upper)
    set(package ${CPACK_DEBIAN_${upper}_PACKAGE_NAME})
    set(docs ${PROJECT_BINARY_DIR}/packaging/${package})
    configure_file(${PROJECT_SOURCE_DIR}/cmake/packaging/copyright.in ${docs}/copyright @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/packaging/changelog.in ${docs}/changelog @ONLY)
    tessivane_gzip(${docs}/changelog)
    install(FILES ${docs}/copyright ${docs}/changelog.gz
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} COMPONENT ${component})
endforeach()

include(CPack)
