#!/bin/sh
# Installs the layer into a fresh prefix, builds one single-file Win32 program against it with
# the pkg-config line a user would type, and runs it: the program's exit code is the result.
# A resource script beside the program under its name (prog.c and prog.rc) is built in the
# README's two steps: the installed tessivane-rc writes the C++ table, which is compiled with the
# C++ compiler of the same family and linked with the program.
# Arguments: the build tree, the program's source, extra compiler flags (may be empty), the
# compiler (c++ unless given; cc, gcc or clang for a C program), and optionally a script that
# runs the program instead, given the program's path and the arguments that follow.
set -eu
build_tree=$1
program=$2
extra_flags=${3:-}
compiler=${4:-c++}
shift $(($# < 4 ? $# : 4))

prefix=$(mktemp -d "${TMPDIR:-/tmp}/tessivane-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT INT TERM

cmake --install "$build_tree" --prefix "$prefix" >/dev/null
libdir=$(dirname "$(find "$prefix" -name tessivane-win32.pc)")
flags=$(PKG_CONFIG_PATH="$libdir" pkg-config --cflags --libs tessivane-win32)

table_object=
script=${program%.*}.rc
if [ -f "$script" ]; then
    case "$compiler" in
    clang*) table_compiler=clang++ ;;
    gcc*) table_compiler=g++ ;;
    *) table_compiler=c++ ;;
    esac
    "$prefix/bin/tessivane-rc" -o "$prefix/program_res.cpp" "$script"
    # shellcheck disable=SC2046 # the flags are a list of words
    "$table_compiler" -c -o "$prefix/program_res.o" "$prefix/program_res.cpp" \
        $(PKG_CONFIG_PATH="$libdir" pkg-config --cflags tessivane-win32)
    table_object="$prefix/program_res.o"
fi

# shellcheck disable=SC2086 # the flags are a list of words
"$compiler" -o "$prefix/program" "$program" $table_object $extra_flags $flags
if [ $# -gt 0 ]; then
    runner=$1
    shift
    TESSIVANE_DRIVER=headless sh "$runner" "$prefix/program" "$@"
else
    TESSIVANE_DRIVER=headless "$prefix/program"
fi
