#!/bin/bash
# A window that never presents a paint still comes up on the desktop, whether its program waits
# for messages or keeps polling, and SIGTERM still ends the program with 0.
#   unpainted_window_test.sh UNPAINTED_PROGRAM
set -u
source "$(dirname "$0")/desktop_session.sh"
unpainted_program=$1

start_desktop
for mode in wait poll; do
    start_program "$unpainted_program" "$mode"
    find_window "Unpainted Window" >/dev/null
    kill -TERM "$program_pid"
    wait_for_program_end 5
    [ "$program_status" -eq 0 ] || fail "$mode: SIGTERM ended the program with $program_status"
done
echo "PASS"
