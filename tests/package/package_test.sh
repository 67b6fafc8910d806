#!/bin/bash
# Makes the two Debian packages from the build tree into a scratch folder, checks them with
# Debian's validators (lintian, appstreamcli, desktop-file-validate), unpacks them (dpkg-deb -x),
# checks their files and declared dependencies, runs the unpacked tessivane-export and builds
# and runs a small Win32 program against the unpacked -dev package through its pkg-config file.
#   package_test.sh CPACK BUILD_TREE PROGRAM_SOURCE [EXTRA_COMPILER_FLAGS]
set -u
cpack=$1
build_tree=$2
program=$3
extra_flags=${4:-}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
for tool in dpkg-deb dpkg-shlibdeps lintian appstreamcli desktop-file-validate pkg-config; do
    command -v "$tool" >/dev/null 2>&1 || {
        echo "skipped: missing $tool (tools/install-dependencies test installs it)"
        exit 77
    }
done
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tessivane-package.XXXXXX")
trap 'rm -rf "$scratch"' EXIT INT TERM

# CPack puts them in packages/ below the folder it runs in.
(cd "$scratch" && "$cpack" --config "$build_tree/CPackConfig.cmake" -B "$scratch/work") \
    >"$scratch/cpack.log" 2>&1 ||
    fail "cpack: $(tail -5 "$scratch/cpack.log")"
program_package=$(ls "$scratch"/packages/tessivane_*.deb 2>/dev/null)
dev_package=$(ls "$scratch"/packages/libtessivane-win32-dev_*.deb 2>/dev/null)
[ -f "$program_package" ] && [ -f "$dev_package" ] ||
    fail "the packages were not made: $(ls "$scratch/packages" 2>&1)"

lintian --fail-on error "$program_package" "$dev_package" >"$scratch/lintian.log" 2>&1 ||
    fail "lintian reports errors: $(grep '^E:' "$scratch/lintian.log")"

root=$scratch/root
for package in "$program_package" "$dev_package"; do
    dpkg-deb -x "$package" "$root" || fail "cannot unpack $package"
done
for file in bin/tessivane bin/tessivane-export share/applications/tessivane.desktop \
    share/icons/hicolor/48x48/apps/tessivane.png share/icons/hicolor/256x256/apps/tessivane.png \
    share/man/man1/tessivane.1.gz share/man/man1/tessivane-export.1.gz \
    share/doc/tessivane/copyright include/tessivane-win32/windows.h \
    lib/libtessivane-win32.a lib/libtessivane-win32-entry.a lib/pkgconfig/tessivane-win32.pc \
    lib/cmake/TessivaneWin32/TessivaneWin32Config.cmake bin/tessivane-rc \
    share/man/man1/tessivane-rc.1.gz share/doc/libtessivane-win32-dev/copyright; do
    [ -e "$root/usr/$file" ] || fail "no usr/$file in the packages"
done
dpkg-deb -c "$program_package" >"$scratch/program-files" || fail "cannot list $program_package"
dpkg-deb -c "$dev_package" >"$scratch/dev-files" || fail "cannot list $dev_package"
grep -q '\.a$' "$scratch/program-files" && fail "the program package holds libraries"
grep -q 'tessivane-rc' "$scratch/program-files" && fail "the program package holds the resource compiler"
dev_programs=$(grep -o 'usr/bin/[^ ]*[^/]$' "$scratch/dev-files" | tr '\n' ' ')
[ "$dev_programs" = "usr/bin/tessivane-rc " ] ||
    fail "the -dev package's programs are not the resource compiler alone: $dev_programs"

# The programs' dependencies come from their binaries; the -dev package's from its pkg-config file.
program_depends=$(dpkg-deb -f "$program_package" Depends)
for library in libc6 libstdc++6 libgtk-3-0 libfontconfig1 libfreetype6 libpng16-16 libgif7; do
    echo "$program_depends" | grep -q "\b$library\b" ||
        fail "tessivane does not depend on $library: $program_depends"
done
dev_depends=$(dpkg-deb -f "$dev_package" Depends)
for package in $(sed -n 's/^Requires: //p' "$root/usr/lib/pkgconfig/tessivane-win32.pc"); do
    dev_package_name=$(dpkg-query -S "/usr/*/pkgconfig/$package.pc" 2>/dev/null | head -1 | cut -d: -f1)
    [ -n "$dev_package_name" ] && { echo "$dev_depends" | grep -q "\b$dev_package_name\b" ||
        fail "libtessivane-win32-dev does not depend on $dev_package_name for $package: $dev_depends"; }
done

metainfo=$(ls "$root"/usr/share/metainfo/*.metainfo.xml)
appstreamcli validate --no-net "$metainfo" >"$scratch/appstream.log" 2>&1 ||
    fail "appstreamcli: $(cat "$scratch/appstream.log")"
grep -q '<description>' "$metainfo" && grep -q 'tessivane-window.png' "$metainfo" ||
    fail "the metainfo lacks its description or the screenshot"
hints=$(desktop-file-validate "$root/usr/share/applications/tessivane.desktop" 2>&1) ||
    fail "desktop-file-validate: $hints"
[ -z "$hints" ] || fail "desktop-file-validate hints: $hints"

points=$(TESSIVANE_DRIVER=headless "$root/usr/bin/tessivane-export" points --set ordered) ||
    fail "the unpacked tessivane-export failed"
[ "$(echo "$points" | grep -c .)" -eq 225 ] || fail "the unpacked tessivane-export wrote no 225 points"

flags=$(PKG_CONFIG_PATH="$root/usr/lib/pkgconfig" pkg-config --cflags --libs tessivane-win32) ||
    fail "pkg-config does not know the unpacked tessivane-win32"
# shellcheck disable=SC2086 # the flags are lists of words
c++ -o "$scratch/program" "$program" $extra_flags $flags || fail "the Win32 program did not build"
TESSIVANE_DRIVER=headless "$scratch/program" || fail "the Win32 program ended with $?"
echo "PASS"
