#!/bin/sh
# What desktops read of an installed tree: the files sit where they are looked
# up, under one id, the desktop entry starts the installed program, and both
# validators accept the files without a complaint.
# usage: check-tree.sh <tree root> <share dir> <id> <program> <Exec line>
set -eu
root=$1 share=$2 id=$3 program=$4 exec_line=$5

desktop=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml
for file in "$program" "$desktop" "$metainfo" \
    "$share/icons/hicolor/scalable/apps/$id.svg" "$share/doc/mindora/copyright"; do
    [ -f "$file" ] || { echo "missing: $file"; exit 1; }
done
[ -x "$program" ] || { echo "not executable: $program"; exit 1; }

grep -qxF "$exec_line" "$desktop" ||
    { echo "$desktop: Exec is not $exec_line:"; grep '^Exec=' "$desktop"; exit 1; }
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
echo "appstreamcli validate-tree --no-net --strict $root"
appstreamcli validate-tree --no-net --strict "$root"
