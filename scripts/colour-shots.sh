#!/usr/bin/env bash
# Photographs the five windows under the desktop's colour scheme as the
# environment sets it (QT_QPA_PLATFORMTHEME and its settings), on a virtual X
# server without a window manager, and prints the contrast of what lies on the
# fixed backgrounds (scripts/contrast.py). Builds nothing.
# usage: scripts/colour-shots.sh PROGRAM OUTPUT-FOLDER
#   SHOTS_SCREEN=WxH: a screen of that size (1280x1024), a small one where
#   the windows are drawn smaller (with QT_SCALE_FACTOR for its scale)
set -euo pipefail
[ $# -eq 2 ] || {
    echo "usage: $0 PROGRAM OUTPUT-FOLDER" >&2
    exit 2
}
program=$(realpath "$1")
out=$2
here=$(cd "$(dirname "$0")" && pwd)
if [ "${SHOTS_IN_XVFB:-}" != 1 ]; then
    SHOTS_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 ${SHOTS_SCREEN:-1280x1024}x24" bash "$0" "$program" "$out"
fi
mkdir -p "$out"

QT_QPA_PLATFORM=xcb "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

# shellcheck source=scripts/x11-windows.sh
. "$here/x11-windows.sh"

start=$(window Mindora)
photo "$start" "$out/start.png"
press "$start" 104 544 121 57 # Izbor igara
igre=$(window 'Izbor igara')
photo "$igre" "$out/izbor.png" # the first focus: Tobrik's radio button
xdotool key Tab
photo "$igre" "$out/izbor-bez-fokusa.png"
press "$igre" 88 432 105 33 # Izaberi
tobrik=$(window Tobrik)
press "$tobrik" 40 600 75 25 # Rešenje
photo "$tobrik" "$out/tobrik-resenje.png"
press "$tobrik" 176 600 75 25 # Sledeća>
asoc=$(window Asocijacije)
photo "$asoc" "$out/asocijacije.png"
press "$asoc" 536 640 75 25 # Početna
start=$(window Mindora)
press "$start" 432 544 121 57 # O maturskom
photo "$(window 'O maturskom')" "$out/opis.png"

python3 "$here/contrast.py" "$out"
