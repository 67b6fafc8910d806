#!/bin/sh
# Installs the layer into a fresh prefix, builds a C program with its resource script through
# find_package(TessivaneWin32) and tessivane_add_resources, runs it, and checks that a change to
# a header the script includes compiles the script again. The project builds the textbook
# example too, from its sources copied unchanged into the project's folder, and runs its check.
# Arguments: the build tree, the program's source folder, extra compiler flags (may be empty),
# the textbook example's folder.
set -eu
build_tree=$1
source=$2
extra_flags=$3
example=$4

work=$(mktemp -d "${TMPDIR:-/tmp}/tessivane-cmake-package.XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM

cmake --install "$build_tree" --prefix "$work/prefix" >/dev/null
test -x "$work/prefix/bin/tessivane-rc"
cp -R "$source" "$work/program"
cp -R "$example" "$work/program/textbook_example"
cmake -S "$work/program" -B "$work/build" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" \
    -DCMAKE_C_FLAGS="$extra_flags" -DCMAKE_CXX_FLAGS="$extra_flags" >/dev/null
cmake --build "$work/build" >/dev/null
TESSIVANE_DRIVER=headless "$work/build/poem_program"
TESSIVANE_DRIVER=headless "$work/build/textbook_example" /check \
    "$work/program/textbook_example/poem.txt"

# Nothing to do until an included header changes; then the table is made again.
if ! cmake --build "$work/build" -- -n | grep -q "no work to do"; then
    echo "a second build did work without a change" >&2
    exit 1
fi
sleep 1
echo '#define UNUSED_ID 7' >>"$work/program/resource.h"
if ! cmake --build "$work/build" -- -n | grep -q "poem_program_res.cpp"; then
    echo "changing resource.h did not compile the script again" >&2
    exit 1
fi
