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
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
for file in "$program" "$desktop" "$metainfo" \
    "$prefix/share/icons/hicolor/scalable/apps/$id.svg" "$prefix/share/man/man6/mindora.6" \
    "$prefix/share/doc/mindora/copyright"; do
    [ -f "$file" ] || { echo "missing: $file"; exit 1; }
done
[ -x "$program" ] || { echo "not executable: $program"; exit 1; }

# A plain install keeps bin/; the entry names the program there, quoted.
grep -qxF "Exec=\"$program\"" "$desktop" ||
    { echo "$desktop: Exec does not start $program:"; grep '^Exec=' "$desktop"; exit 1; }
grep -qx "Icon=$id" "$desktop" || { echo "$desktop: Icon is not $id"; exit 1; }

# desktop-file-validate exits 0 on warnings and hints, and a missing main
# category is only a hint; any output is a finding.
echo "desktop-file-validate $desktop"
report=$(desktop-file-validate "$desktop" 2>&1) || { echo "$report"; exit 1; }
[ -z "$report" ] || { echo "$report"; exit 1; }

# --strict turns infos and warnings into failures; pedantic hints are shown only.
echo "appstreamcli validate --no-net --strict --pedantic $metainfo"
appstreamcli validate --no-net --strict --pedantic "$metainfo"
# The tree check follows the launchable to the desktop entry and the icon.
echo "appstreamcli validate-tree --no-net --strict $prefix"
appstreamcli validate-tree --no-net --strict "$prefix"
