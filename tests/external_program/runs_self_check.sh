#!/bin/sh
# Runs a program in its self-check mode, "PROGRAM /check [ARGUMENT...]": its exit code is the
# result. Arguments: the program, then what its check compares with.
set -eu
program=$1
shift
"$program" /check "$@"
