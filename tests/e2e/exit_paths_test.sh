#!/bin/bash
# Each way out of the demo ends it with exit code 0: File > Exit chosen with the keyboard, the
# window manager's close, and SIGTERM.
#   exit_paths_test.sh TESSIVANE menu|window-manager|sigterm
set -u
source "$(dirname "$0")/desktop_session.sh"
program=$1
way_out=$2

start_desktop
start_program "$program"
window=$(find_window Tessivane)
# Let the frame loop run a while first.
sleep 0.5

case "$way_out" in
menu)
    xdotool windowactivate --sync "$window"
    xdotool key alt+f
    sleep 0.3
    xdotool key x
    ;;
window-manager)
    require_tools wmctrl
    wmctrl -i -c "$window"
    ;;
sigterm)
    kill -TERM "$program_pid"
    ;;
*)
    fail "unknown way out: $way_out"
    ;;
esac

wait_for_program_end 10
[ "$program_status" -eq 0 ] ||
    fail "leaving by $way_out ended the program with $program_status: $(program_stderr)"
echo "PASS"
