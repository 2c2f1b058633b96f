#!/usr/bin/env bash
# Photographs the five windows of the real program into docs/, played with
# real clicks and keys on a virtual X server (no window manager, so the
# pictures show the client areas without frames). Builds nothing.
# usage: scripts/screenshots.sh [PROGRAM [CATALOGUE]]
#   (default build/ui/mindora and build/tests/accessibility/katalog_dump,
#   which prints the program's puzzles)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/ui/mindora}
catalogue=${2:-build/tests/accessibility/katalog_dump}
for built in "$program" "$catalogue"; do
    [ -x "$built" ] || {
        echo "no program at $built: build it first, or name it" >&2
        exit 1
    }
done

if [ "${SHOTS_IN_XVFB:-}" != 1 ]; then
    SHOTS_IN_XVFB=1 exec xvfb-run -a -s '-screen 0 1280x1024x24' bash "$0" "$program" "$catalogue"
fi

QT_QPA_PLATFORM=xcb "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

# shellcheck source=scripts/x11-windows.sh
. scripts/x11-windows.sh

type_text() {
    xdotool type --delay 40 "$1"
    sleep 0.2
}

enter() {
    xdotool key Return
    sleep 0.2
}

# The start window: "Izbor igara" leads to the chooser, whose default game is
# Tobrik.
start=$(window Mindora)
photo "$start" docs/start.png
press "$start" 104 544 121 57 # Izbor igara
igre=$(window 'Izbor igara')
photo "$igre" docs/izbor.png
press "$igre" 88 432 105 33 # Izaberi

# Tobrik: two rows checked and two symbols of the third picked, then the
# combination shown by "Rešenje".
tobrik=$(window Tobrik)
pick() { # symbols 1 to 6 of the palette
    local s
    for s in "$@"; do
        press "$tobrik" $((392 + 48 * (s - 1))) 528 49 49
    done
}
check() { # the check button beside that row
    press "$tobrik" 280 $((120 + 64 * ($1 - 1))) 75 25
}
pick 1 2 3 4
check 1
pick 5 6 2 1
check 2
pick 4 4
photo "$tobrik" docs/tobrik.png
press "$tobrik" 40 600 75 25 # Rešenje
photo "$tobrik" docs/tobrik-dobijeno.png
press "$tobrik" 176 600 75 25 # Sledeća>

# Associations: a few clues opened, column A solved, B's editor open with
# text, then the whole board shown by "Rešenje". The puzzle is drawn at
# random, so column A is answered with the A answer of every puzzle in the
# catalogue in turn: the wrong ones only close the editor again.
asoc=$(window Asocijacije)
press "$asoc" 104 160 137 33 # A1
press "$asoc" 460 200 137 33 # B2
press "$asoc" 164 480 137 33 # V3
press "$asoc" 460 520 137 33 # G2
mapfile -t answers < <("$catalogue" |
    python3 -c 'import json, sys; print(*(p["kolone"][0]["resenje"] for p in json.load(sys.stdin)), sep="\n")')
[ "${#answers[@]}" -gt 0 ] || {
    echo "$catalogue printed no puzzles" >&2
    exit 1
}
for answer in "${answers[@]}"; do
    press "$asoc" 224 320 137 33 # A
    type_text "$answer"
    enter
done
press "$asoc" 370 320 137 33 # B
type_text "ključ"
photo "$asoc" docs/asocijacije.png
press "$asoc" 160 640 75 25 # Rešenje
photo "$asoc" docs/asocijacije-reseno.png

# About opens beside the start window.
press "$asoc" 536 640 75 25 # Početna
start=$(window Mindora)
press "$start" 432 544 121 57 # O maturskom
photo "$(window 'O maturskom')" docs/opis.png
