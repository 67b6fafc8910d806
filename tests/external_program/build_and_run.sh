#!/bin/sh
# Installs the layer into a fresh prefix, builds one single-file Win32 program against it with
# the pkg-config line a user would type, and runs it: the program's exit code is the result.
# Arguments: the build tree, the program's source, extra compiler flags (may be empty), the
# compiler (c++ unless given; cc, gcc or clang for a C program).
set -eu
build_tree=$1
program=$2
extra_flags=${3:-}
compiler=${4:-c++}

prefix=$(mktemp -d "${TMPDIR:-/tmp}/tessivane-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT INT TERM

cmake --install "$build_tree" --prefix "$prefix" >/dev/null
libdir=$(dirname "$(find "$prefix" -name tessivane-win32.pc)")
flags=$(PKG_CONFIG_PATH="$libdir" pkg-config --cflags --libs tessivane-win32)

# shellcheck disable=SC2086 # the flags are a list of words
"$compiler" -o "$prefix/program" "$program" $extra_flags $flags
TESSIVANE_DRIVER=headless "$prefix/program"
