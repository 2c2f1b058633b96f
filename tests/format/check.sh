#!/usr/bin/env bash
# Fails when clang-format, with the repository's .clang-format, would change any
# tracked C++ file. The layout belongs to the tree, and each clang-format
# version lays out some lines its own way, so one version checks it: 19, which
# Debian 12, 13 and unstable ship. Skipped (77), saying so, where it is missing.
set -euo pipefail
cd "$1"

format=clang-format-19
if ! command -v "$format" >/dev/null; then
    echo "$format not found: the layout is checked with clang-format 19 only, so skipped here"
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
