#!/usr/bin/env bash
# Fails when clang-format, with the repository's .clang-format, would change any
# tracked C++ file; skipped (77) on a machine without clang-format.
set -euo pipefail
cd "$1"

if ! command -v clang-format >/dev/null; then
    echo "clang-format not found: skipped"
    exit 77
fi
clang-format --version

# The files git tracks; in an unpacked source tree without git, every one there.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
else
    mapfile -t files < <(find bench logic tests ui -name '*.cpp' -o -name '*.h' | sort)
fi
echo "${#files[@]} files"
clang-format --dry-run --Werror "${files[@]}"
