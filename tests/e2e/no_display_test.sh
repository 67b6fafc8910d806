#!/bin/bash
# Without a display the demo cannot start: it exits with -1 (255) after one line on standard
# error that names the setting which runs it without a display (TESSIVANE_DRIVER=headless).
# That holds whether the GTK driver is asked for or chosen by default.
#   no_display_test.sh TESSIVANE
set -u
source "$(dirname "$0")/desktop_session.sh"
program=$1
mkdir -p "$session_dir/runtime"

for requested in default gtk; do
    driver_setting=(-u TESSIVANE_DRIVER)
    [ "$requested" = gtk ] && driver_setting=(TESSIVANE_DRIVER=gtk)
    # No X display, and a runtime folder without a Wayland socket.
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY "${driver_setting[@]}" XDG_RUNTIME_DIR="$session_dir/runtime" \
        "$program" >"$session_dir/stdout" 2>"$session_dir/stderr" ||
        status=$?
    [ "$status" -eq 255 ] || fail "with the $requested driver it ended with $status"
    lines=$(wc -l <"$session_dir/stderr")
    [ "$lines" -eq 1 ] || fail "with the $requested driver it wrote $lines lines: $(program_stderr)"
    grep -q TESSIVANE_DRIVER=headless "$session_dir/stderr" ||
        fail "the message does not say TESSIVANE_DRIVER=headless: $(program_stderr)"
done
echo "PASS"
