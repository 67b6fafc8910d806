#!/bin/sh
# A source file gone from the tree must stop the configure with an error that names it, not drop
# a target without a word. Each case copies the project's CMake files and sources to a scratch
# folder, removes the case's files and configures; the configure must fail and name every one.
# Arguments: the source tree, the cmake command, the generator.
set -eu
source_tree=$1
cmake=$2
generator=$3

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tessivane-configure.XXXXXX")
trap 'rm -rf "$scratch"' EXIT INT TERM
failures=0

# configure_without CASE FILE...
configure_without() {
    case_name=$1
    shift
    tree=$scratch/$case_name
    mkdir "$tree"
    for part in CMakeLists.txt cmake platform framework demo resources tools; do
        cp -R "$source_tree/$part" "$tree/"
    done
    for file in "$@"; do
        rm "$tree/$file"
    done
    log=$tree/configure.log
    if "$cmake" -S "$tree" -B "$tree/build" -G "$generator" -DTESSIVANE_BUILD_TESTS=OFF \
        -DTESSIVANE_BUILD_BENCHMARKS=OFF >"$log" 2>&1; then
        echo "$case_name: the configure succeeded without $*"
        failures=$((failures + 1))
        return
    fi
    for file in "$@"; do
        # CMake names a missing file by its path or, for a target's own folder, by its name.
        if ! grep -q -F "$(basename "$file")" "$log"; then
            echo "$case_name: the configure failed without naming $file:"
            cat "$log"
            failures=$((failures + 1))
        fi
    done
}

# One source of each library at once: CMake reports the first missing file of every target.
configure_without sources framework/Timer.cpp platform/src/gdi/raster.cpp demo/WinMain.cpp
# An area's list of sources.
configure_without area_list platform/src/kernel/sources.cmake

[ "$failures" -eq 0 ]
