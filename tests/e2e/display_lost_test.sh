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

wait_for_program_end "$seconds_to_end"
[ "$program_status" -ne 0 ] || fail "the program ended with 0 without its display"
[ "$program_status" -lt 128 ] || fail "the program was killed by signal $((program_status - 128))"
message=$(tail -n +$((lines_before + 1)) "$session_dir/stderr")
lines=$(echo "$message" | grep -c .)
[ "$lines" -eq 1 ] || fail "the program wrote $lines lines as it ended: $message"
echo "$message" | grep -q "lost the display" || fail "unexpected message: $message"
echo "PASS"
