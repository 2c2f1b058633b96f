#!/usr/bin/env bash
# Fails when clang-format, with the repository's .clang-format, would change any
# tracked C++ file; skipped (77) on a machine without it. One version on every
# release, since each lays out some lines its own way: 19, which Debian 12 and
# 13 both ship.
set -euo pipefail
cd "$1"

format=clang-format-19
if ! command -v "$format" >/dev/null; then
    echo "$format not found: skipped"
    exit 77
fi
"$format" --version

# The files git tracks; in an unpacked source tree without git, every one there.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
else
    mapfile -t files < <(find bench logic tests ui -name '*.cpp' -o -name '*.h' | sort)
fi
echo "${#files[@]} files"
"$format" --dry-run --Werror "${files[@]}"
