#!/bin/sh
# Compiles every header the layer installs on its own, then the probes, with one compiler, one
# language standard and the given definitions, warnings on and treated as errors.
# Arguments: gcc or clang, the standard (c99, c11, c++11, c++20...), comma-separated
# definitions (may be empty), the layer's include folder, the folder of the probes.
set -eu
compiler=$1
standard=$2
definitions=$3
include_dir=$4
probe_dir=$5

case "$standard" in
c++*)
    language=c++
    [ "$compiler" = gcc ] && compiler=g++
    [ "$compiler" = clang ] && compiler=clang++
    ;;
*) language=c ;;
esac

flags="-std=$standard -Wall -Wextra -Wpedantic -Werror -fsyntax-only -I$include_dir -I$probe_dir"
old_ifs=$IFS
IFS=,
for definition in $definitions; do
    flags="$flags -D$definition"
done
IFS=$old_ifs

work=$(mktemp -d "${TMPDIR:-/tmp}/tessivane-headers.XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM

failed=0
headers=$(cd "$include_dir" && find . -name '*.h' | sed 's|^\./||' | sort)
for header in $headers; do
    printf '#include <%s>\ntypedef int translation_unit_is_not_empty;\n' "$header" >"$work/unit"
    # shellcheck disable=SC2086 # the flags are a list of words
    if ! "$compiler" $flags -x "$language" "$work/unit"; then
        echo "FAILED: <$header> with $compiler -std=$standard $definitions" >&2
        failed=1
    fi
done
for probe in "$probe_dir"/*_probe.c; do
    # shellcheck disable=SC2086
    if ! "$compiler" $flags -x "$language" "$probe"; then
        echo "FAILED: $(basename "$probe") with $compiler -std=$standard $definitions" >&2
        failed=1
    fi
done
# Strict handles are distinct types: a device context passed for a window compiles only without
# STRICT.
case ",$definitions," in
*,NO_STRICT,*) mismatch_compiles_when=loose ;;
*) mismatch_compiles_when=never ;;
esac
# shellcheck disable=SC2086
if "$compiler" $flags -x "$language" "$probe_dir/handle_mismatch.c" 2>/dev/null; then
    if [ "$mismatch_compiles_when" = never ]; then
        echo "FAILED: an HDC passed for an HWND compiled with STRICT ($compiler -std=$standard)" >&2
        failed=1
    fi
elif [ "$mismatch_compiles_when" = loose ]; then
    echo "FAILED: handles are not interchangeable with NO_STRICT ($compiler -std=$standard)" >&2
    failed=1
fi
exit $failed
