#!/bin/sh
# Runs a program under memcheck, failing on a leak or a memory error of ours;
# skipped (77) where valgrind cannot run at all, as under qemu-user, which
# emulates the processor valgrind itself would have to.
# usage: memcheck.sh VALGRIND SUPPRESSIONS PROGRAM
set -eu
valgrind=$1
suppressions=$2
program=$3

if ! probe=$(timeout 120 "$valgrind" -q --tool=none true 2>&1); then
    echo "SKIP: valgrind cannot run a program here:" >&2
    printf '%s\n' "$probe" | head -n 5 >&2
    exit 77
fi
exec "$valgrind" --tool=memcheck --leak-check=full \
    --show-leak-kinds=definite,indirect --errors-for-leak-kinds=definite,indirect \
    --error-exitcode=1 --num-callers=40 --suppressions="$suppressions" "$program"
