#!/bin/sh
# A source file gone from the tree must stop the configure with an error that names it, not drop
# a target without a word. Each case copies the project's CMake files and sources to a scratch
# folder, removes the case's files and configures; the configure must fail and name every one.
# The whole tree, copied the same way, must configure: else every case would fail for nothing.
# Arguments: the source tree, the cmake command, the generator.
set -eu
source_tree=$1
cmake=$2
generator=$3

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tessivane-configure.XXXXXX")
trap 'rm -rf "$scratch"' EXIT INT TERM
failures=0

# copy_tree CASE: the CMake files and sources in $scratch/CASE, that folder in $tree.
copy_tree() {
    tree=$scratch/$1
    mkdir "$tree"
    for part in CMakeLists.txt cmake platform framework demo examples resources tools; do
        cp -R "$source_tree/$part" "$tree/"
    done
    log=$tree/configure.log
}

configure_tree() {
    "$cmake" -S "$tree" -B "$tree/build" -G "$generator" -DTESSIVANE_BUILD_TESTS=OFF \
        -DTESSIVANE_BUILD_BENCHMARKS=OFF >"$log" 2>&1
}

copy_tree complete
if ! configure_tree; then
    echo "complete: the whole tree does not configure:"
    cat "$log"
    failures=$((failures + 1))
fi

# configure_without CASE FILE...
configure_without() {
    case_name=$1
    shift
    copy_tree "$case_name"
    for file in "$@"; do
        rm "$tree/$file"
    done
    if configure_tree; then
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
configure_without sources framework/Timer.cpp platform/src/gdi/raster.cpp demo/WinMain.cpp \
    examples/scribble.c
# An area's list of sources.
configure_without area_list platform/src/kernel/sources.cmake

[ "$failures" -eq 0 ]
