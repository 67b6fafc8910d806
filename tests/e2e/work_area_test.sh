#!/bin/bash
# On the desktop, the work area a program reads follows the window manager's: first the one it
# started with, then, once the program has taken its events again, the one the desktop changed
# to while it ran.
#   work_area_test.sh WORK_AREA_PROGRAM
set -u
source "$(dirname "$0")/desktop_session.sh"
work_area_program=$1

printed_an_area() {
    grep -q '^work area ' "$session_dir/stdout"
}

start_desktop
read_work_area
start_program "$work_area_program"
wait_until 20 printed_an_area ||
    fail "the program printed no work area: $(program_stdout) $(program_stderr)"
expected="work area $work_x $work_y $((work_x + work_width)) $((work_y + work_height))"
[ "$(head -n 1 "$session_dir/stdout")" = "$expected" ] ||
    fail "the program read '$(head -n 1 "$session_dir/stdout")', the desktop's is '$expected'"

# The same smaller area on every desktop, whichever is current.
desktops=$(xprop -root _NET_NUMBER_OF_DESKTOPS | sed -n 's/.*= //p')
[ -n "$desktops" ] || desktops=1
new_area=""
for _ in $(seq "$desktops"); do
    new_area="$new_area${new_area:+,}$((work_x + 10)),$((work_y + 20)),$((work_width - 30)),$((work_height - 40))"
done
xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "$new_area" ||
    fail "cannot set the desktop's work area"

wait_for_program_end 20
[ "$program_status" -eq 0 ] ||
    fail "the program ended with $program_status: $(program_stdout) $(program_stderr)"
expected="work area $((work_x + 10)) $((work_y + 20)) $((work_x + work_width - 20)) $((work_y + work_height - 20))"
[ "$(sed -n 2p "$session_dir/stdout")" = "$expected" ] ||
    fail "after the change the program read '$(sed -n 2p "$session_dir/stdout")', not '$expected'"
echo "PASS"
