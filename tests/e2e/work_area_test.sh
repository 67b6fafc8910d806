#!/bin/bash
# On the desktop, the work area a program reads follows the window manager's: first the one it
# started with, then, once the program has taken its events again, the one the desktop changed
# to while it ran.
#   work_area_test.sh READINGS_PROGRAM
set -u
source "$(dirname "$0")/desktop_session.sh"
readings_program=$1

# The work area the program printed last, and how many it printed.
last_reading() {
    grep '^work area ' "$session_dir/stdout" | tail -n 1
}
readings() {
    grep -c '^work area ' "$session_dir/stdout"
}

start_desktop
read_work_area
start_program "$readings_program" work-area
window=$(find_window "Readings Window")
expected="work area $work_x $work_y $((work_x + work_width)) $((work_y + work_height))"
reads() {
    [ "$(last_reading)" = "$1" ]
}
wait_until 10 reads "$expected" ||
    fail "the program read '$(last_reading)', the desktop's is '$expected'"

# The same smaller area on every desktop, whichever is current.
desktops=$(xprop -root _NET_NUMBER_OF_DESKTOPS | sed -n 's/.*= //p')
[ -n "$desktops" ] || desktops=1
new_area=""
for _ in $(seq "$desktops"); do
    new_area="$new_area${new_area:+,}$((work_x + 10)),$((work_y + 20)),$((work_width - 30)),$((work_height - 40))"
done
xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "$new_area" ||
    fail "cannot set the desktop's work area"
expected="work area $((work_x + 10)) $((work_y + 20)) $((work_x + work_width - 20)) $((work_y + work_height - 20))"
wait_until 10 reads "$expected" ||
    fail "after the change the program read '$(last_reading)', not '$expected'"
[ "$(readings)" -eq 2 ] || fail "the program read more than two work areas: $(program_stdout)"

wmctrl -i -c "$window"
wait_for_program_end 10
[ "$program_status" -eq 0 ] ||
    fail "the program ended with $program_status: $(program_stdout) $(program_stderr)"
echo "PASS"
