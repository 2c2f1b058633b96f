#!/bin/sh
# Builds the Debian package with build-deb.sh (a clean copy of the tree,
# dpkg-buildpackage, lintian with no error and no warning), reads its build
# log with blhc, which must find nothing, then installs it into a scratch
# root as dpkg would and checks what a player gets: the program in
# /usr/games, the desktop entry that starts it, the icon, the AppStream file
# and the manual page, and the installed program's start window on Xvfb.
# usage: check-deb.sh <source dir> <scratch dir> <id>
set -eu
source=$1 scratch=$2 id=$3
here=$(dirname "$0")

rm -rf "$scratch"
# The suite around this test has just run the tests: the package build skips
# them, so that no build ever runs itself. It builds with as many jobs as the
# suite's own build, interleaving its log as a parallel build does.
mkdir -p "$scratch"
log=$scratch/build.log
status=0
DEB_BUILD_OPTIONS="nocheck parallel=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}${DEB_BUILD_OPTIONS:+ $DEB_BUILD_OPTIONS}" \
    "$source/packaging/build-deb.sh" "$scratch/out" >"$log" 2>&1 || status=$?
cat "$log"
[ "$status" -eq 0 ] || exit "$status"
# Every compiler command in the log carries Debian's flags, and none hides them.
echo "blhc --debian --all $log"
blhc --debian --all "$log"
set -- "$scratch"/out/mindora_*.deb
[ $# -eq 1 ] && [ -f "$1" ] || { echo "no single mindora_*.deb in $scratch/out"; exit 1; }
deb=$1

dpkg-deb -f "$deb" Package Section Maintainer Depends
[ "$(dpkg-deb -f "$deb" Section)" = games ] || { echo "Section is not games"; exit 1; }
depends=$(dpkg-deb -f "$deb" Depends)
# The computed Qt libraries and the font no link reveals. The program draws
# no SVG (the build drew its pictures), so neither Qt's SVG library nor its
# plugins are asked for.
for package in libqt6widgets6 libc6 fonts-wine; do
    echo "$depends" | grep -Eq "(^|, )$package( |,|$)" ||
        { echo "Depends lacks $package"; exit 1; }
done
if echo "$depends" | grep -q svg; then
    echo "Depends asks for SVG support the program does not use"
    exit 1
fi

root=$scratch/root
dpkg-deb -x "$deb" "$root"
program=/usr/games/mindora
manpage=$root/usr/share/man/man6/mindora.6.gz
for file in "$manpage" "$root/usr/share/doc/mindora/changelog.gz"; do
    [ -f "$file" ] || { echo "package lacks ${file#"$root"}"; exit 1; }
done
[ ! -e "$root/usr/bin" ] || { echo "package has /usr/bin:"; find "$root/usr/bin"; exit 1; }
# The entry starts the program where the package puts it.
sh "$here/check-tree.sh" "$root" "$root/usr/share" "$id" "$root$program" "Exec=$program"

sh "$here/check-manpage.sh" "$manpage"

# The installed program, not the build's, shows its start window.
sh "$source/tests/smoke/smoke.sh" "$root$program" "$scratch/start.png"
