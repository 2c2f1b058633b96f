#!/bin/sh
# Installs the build into a scratch prefix and checks what desktops read:
# the files sit where they are looked up, under one id, the desktop entry
# starts the program where it was installed, and both validators accept the
# files without a complaint. The prefix holds a space, so that the entry's
# quoting of the program's path is exercised too.
# usage: check-install.sh <cmake> <build dir> <scratch dir> <id>
set -eu
cmake=$1 build=$2 scratch=$3 id=$4

rm -rf "$scratch"
prefix="$scratch/test prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

program=$prefix/bin/mindora
[ -f "$prefix/share/man/man6/mindora.6" ] || { echo "missing: the manual page"; exit 1; }
# A plain install keeps bin/; the entry names the program there, quoted.
sh "$(dirname "$0")/check-tree.sh" "$prefix" "$prefix/share" "$id" "$program" "Exec=\"$program\""
