#!/bin/sh
# Formats the manual page as lintian does (manpage-has-errors-from-man), with
# every warning of groff on, and fails on any message; then checks that its
# NAME section gives whatis a line.
# usage: check-manpage.sh <page>
set -eu
page=$1

command -v man >/dev/null || { echo "man not found (package man-db)"; exit 1; }
if ! messages=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
    man --warnings=w -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) || [ -n "$messages" ]; then
    echo "$messages"
    exit 1
fi
echo "man --warnings=w: no warning on $page"
lexgrog "$page"
