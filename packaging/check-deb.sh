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
# The computed Qt libraries, and the font and Qt's SVG image plugin, which no
# link reveals: the program draws from an SVG only a window fitted to a small
# screen, through the plugin (on Debian 12 in libqt6svg6), and does not link
# Qt's SVG library.
for package in libqt6widgets6 libc6 fonts-wine qt6-svg-plugins; do
    echo "$depends" | grep -Eq "(^|, |\| )$package( |,|$)" ||
        { echo "Depends lacks $package"; exit 1; }
done
if echo "$depends" | grep -q libqt6svgwidgets; then
    echo "Depends asks for Qt's SVG widgets, which the program does not use"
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
if readelf -d "$root$program" | grep -q 'libQt6Svg'; then
    echo "the program links Qt's SVG library"
    exit 1
fi
# The entry starts the program where the package puts it.
sh "$here/check-tree.sh" "$root" "$root/usr/share" "$id" "$root$program" "Exec=$program"

sh "$here/check-manpage.sh" "$manpage"

# The installed program, not the build's, shows its start window.
sh "$source/tests/smoke/smoke.sh" "$root$program" "$scratch/start.png"
