#!/bin/bash
# When the X server goes away under the running demo, the demo ends promptly with a non-zero
# exit code and one line on standard error, and without dumping core.
#   display_lost_test.sh TESSIVANE
set -u
source "$(dirname "$0")/desktop_session.sh"
program=$1
# Ending takes well under a second; this only tells a hang from an end.
readonly seconds_to_end=3

start_desktop
start_program "$program"
find_window Tessivane >/dev/null
sleep 0.5
lines_before=$(wc -l <"$session_dir/stderr")
kill_display

expect_end_with_one_line "$seconds_to_end" "$lines_before"
echo "$end_message" | grep -q "lost the display" || fail "unexpected message: $end_message"
echo "PASS"
