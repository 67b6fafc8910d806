# ccache, where installed, lets a rebuild in another checkout or in CI reuse what was compiled.
find_program(TESSIVANE_CCACHE ccache)
if(TESSIVANE_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_C_COMPILER_LAUNCHER ${TESSIVANE_CCACHE})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${TESSIVANE_CCACHE})
endif()

# Flags shared by every target of the project, for C and C++ only: a Windows build also
# compiles resource scripts, and the resource compiler takes none of them.
if(MSVC)
    # /fp:precise contracts nothing into fused multiply-adds unless /fp:contract asks for it.
    add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:/W4;/WX;/permissive-;/fp:precise>")
else()
    add_compile_options(
        "$<$<COMPILE_LANGUAGE:C,CXX>:-Wall;-Wextra;-Wpedantic;-Wshadow;-Wconversion>"
        "$<$<COMPILE_LANGUAGE:C,CXX>:-Wno-sign-conversion;-Werror;-ffp-contract=off>")
endif()

if(TESSIVANE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

# The fuzz targets link libFuzzer's driver themselves; everything else only carries its
# coverage instrumentation and the sanitizers.
if(TESSIVANE_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "TESSIVANE_FUZZ needs clang (use the fuzz preset)")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
