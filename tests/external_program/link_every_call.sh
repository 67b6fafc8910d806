#!/bin/sh
# Every call that the installed headers declare links from a C program built with the README's
# line: a call implemented with C++ linkage by mistake, or not at all, fails the link.
# Arguments: the build tree, extra compiler flags (may be empty), the C compiler.
set -eu
build_tree=$1
extra_flags=${2:-}
compiler=${3:-cc}

prefix=$(mktemp -d "${TMPDIR:-/tmp}/tessivane-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT INT TERM

cmake --install "$build_tree" --prefix "$prefix" >/dev/null
libdir=$(dirname "$(find "$prefix" -name tessivane-win32.pc)")
includedir=$(dirname "$(find "$prefix" -name windows.h)")
flags=$(PKG_CONFIG_PATH="$libdir" pkg-config --cflags --libs tessivane-win32)

# The program's own WinMain is the one declared call the layer does not define.
calls=$(cat "$includedir"/*.h "$includedir"/win32/*.h |
    sed -n 's/.*WINAPI[[:space:]]\{1,\}\([A-Za-z_][A-Za-z0-9_]*\)(.*/\1/p' |
    grep -v '^WinMain$' | sort -u)
[ -n "$calls" ] || { echo "no calls found in $includedir" >&2; exit 1; }

source="$prefix/every_call.c"
{
    echo '#include <windows.h>'
    echo '#include <commctrl.h>'
    echo '#include <mmsystem.h>'
    echo 'typedef void (*AnyCall)(void);'
    echo 'static const AnyCall calls[] = {'
    for call in $calls; do
        echo "    (AnyCall)$call,"
    done
    echo '};'
    echo 'int main(void) {'
    echo '    unsigned missing = 0;'
    echo '    for (unsigned index = 0; index < sizeof calls / sizeof calls[0]; ++index) {'
    echo '        missing += calls[index] == 0;'
    echo '    }'
    echo '    return (int)missing;'
    echo '}'
} >"$source"

# shellcheck disable=SC2086 # the flags are a list of words
"$compiler" -std=c11 -Wall -Wextra -Wpedantic -Werror -o "$prefix/every_call" "$source" \
    $extra_flags $flags
"$prefix/every_call"
echo "$(echo "$calls" | wc -l) calls link from C"
