# The font configuration every test runs with (tests/fonts/fonts.conf.in): the DejaVu fonts
# that tools/install-dependencies installs, with a cache of their own in the build tree.
# Every test takes TESSIVANE_TEST_FONTS as its ENVIRONMENT_MODIFICATION property.
find_path(TESSIVANE_DEJAVU_FONTS_DIR DejaVuSans.ttf
    PATHS /usr/share/fonts /usr/local/share/fonts
    PATH_SUFFIXES truetype/dejavu dejavu TTF
    NO_DEFAULT_PATH)
if(NOT TESSIVANE_DEJAVU_FONTS_DIR)
    message(FATAL_ERROR "The tests need the DejaVu fonts (DejaVuSans.ttf), which the Debian "
                        "package fonts-dejavu-core installs")
endif()
# The desktop's rules: fontconfig's own conf.d.
pkg_get_variable(fontconfig_confdir fontconfig confdir)
set(TESSIVANE_FONTCONFIG_RULES_DIR ${fontconfig_confdir}/conf.d)
set(TESSIVANE_TEST_FONT_CACHE_DIR ${PROJECT_BINARY_DIR}/tests/font-cache)
set(test_fonts_conf ${PROJECT_BINARY_DIR}/tests/fonts.conf)
configure_file(${PROJECT_SOURCE_DIR}/tests/fonts/fonts.conf.in ${test_fonts_conf} @ONLY)
set(TESSIVANE_TEST_FONTS "FONTCONFIG_FILE=set:${test_fonts_conf}")
