#!/bin/sh
# The entry archive must define main and no other symbol, so that the linker takes it only for a
# program without a main of its own. Argument: the entry archive.
set -eu
defined=$(nm -g --defined-only "$1" | awk 'NF == 3 { print $3 }' | sort -u)
if [ "$defined" != "main" ]; then
    echo "the entry archive defines more than main:" >&2
    echo "$defined" >&2
    exit 1
fi
