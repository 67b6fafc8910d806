#!/bin/sh
# Starts the program, lets it animate for a moment, sends it the signal and expects exit code 0.
#   ends_on_signal.sh PROGRAM SIGNAL
set -u
program=$1
signal=$2

# A background job of a script starts with SIGINT ignored, and the program rightly leaves an
# ignored signal alone; started with the default action, it is the program run from a terminal.
env --default-signal=INT "$program" &
pid=$!
sleep 1
if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    echo "the program ended before the signal, with exit code $?" >&2
    exit 1
fi
kill -"$signal" "$pid"

# Up to 10 s to leave; a program that stays is stopped and the test fails.
waited=0
while kill -0 "$pid" 2>/dev/null && [ "$waited" -lt 100 ]; do
    sleep 0.1
    waited=$((waited + 1))
done
if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid"
    wait "$pid"
    echo "the program did not end after SIG$signal" >&2
    exit 1
fi
wait "$pid"
code=$?
if [ "$code" -ne 0 ]; then
    echo "exit code $code after SIG$signal" >&2
    exit 1
fi
