#!/bin/bash
# On the desktop, a program waiting in GetMessageA with nothing but timers to wake it gets its
# WM_TIMER messages: the GTK driver's wait ends at the timers' due times.
#   timer_wake_test.sh TIMER_PROGRAM
set -u
source "$(dirname "$0")/desktop_session.sh"
timer_program=$1

start_desktop
start_program "$timer_program"
wait_for_program_end 20
[ "$program_status" -eq 0 ] ||
    fail "the program ended with $program_status: $(program_stdout) $(program_stderr)"
echo "PASS"
