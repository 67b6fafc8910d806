#!/bin/bash
# A program that waits for its next message (GetMessageA, as the pattern program does) still
# ends on SIGTERM, with exit code 0: the signal wakes the display driver's waiting pump, though
# the desktop sends no event.
#   waiting_pump_test.sh PATTERN_PROGRAM
set -u
source "$(dirname "$0")/desktop_session.sh"
pattern_program=$1

start_desktop
start_program "$pattern_program"
find_window "Pattern_Window & Co" >/dev/null
# Long enough for the program to paint and settle into waiting.
sleep 1
kill -TERM "$program_pid"
wait_for_program_end 5
[ "$program_status" -eq 0 ] || fail "SIGTERM ended the program with $program_status"
echo "PASS"
