#!/usr/bin/env bash
# Photographs the five windows of the real program into docs/, played with
# real clicks and keys on a virtual X server (no window manager unless a
# panel is asked for; the pictures show the client areas without frames
# either way). Builds nothing.
# usage: scripts/screenshots.sh [--screen WxH] [--scale S] [--panel PX]
#                               [--prefix NAME] [PROGRAM [CATALOGUE]]
#   (default build/ui/mindora and build/tests/accessibility/katalog_dump,
#   which prints the program's puzzles)
#   --screen, --scale: the screen's size (1280x1024) and the desktop's scale
#   (QT_SCALE_FACTOR, 1); --panel: a window manager and a top panel of that
#   height, as a laptop's desktop has, and a photograph of the whole screen
#   too; --prefix: put before each file's name (docs/NAMEstart.png).
set -euo pipefail
cd "$(dirname "$0")/.."
options=("$@")
screen=1280x1024 scale=1 panel=0 prefix=
while [ $# -gt 0 ]; do
    case "$1" in
    --screen) screen=$2 ;;
    --scale) scale=$2 ;;
    --panel) panel=$2 ;;
    --prefix) prefix=$2 ;;
    *) break ;;
    esac
    shift 2
done
program=${1:-build/ui/mindora}
catalogue=${2:-build/tests/accessibility/katalog_dump}
for built in "$program" "$catalogue"; do
    [ -x "$built" ] || {
        echo "no program at $built: build it first, or name it" >&2
        exit 1
    }
done

if [ "${SHOTS_IN_XVFB:-}" != 1 ]; then
    SHOTS_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 ${screen}x24" bash "$0" "${options[@]}"
fi

pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT
if [ "$panel" -gt 0 ]; then
    openbox --sm-disable &
    pids+=($!)
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
        sleep 0.1
    done
    /usr/bin/python3 tests/smallscreen/panel.py "$panel" &
    pids+=($!)
    until xprop -root _NET_WORKAREA 2>/dev/null | grep -q "= 0, $panel,"; do
        sleep 0.1
    done
fi

QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$program" &
pids+=($!)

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
photo "$start" "docs/${prefix}start.png"
press "$start" 104 544 121 57 # Izbor igara
igre=$(window 'Izbor igara')
photo "$igre" "docs/${prefix}izbor.png"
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
photo "$tobrik" "docs/${prefix}tobrik.png"
press "$tobrik" 40 600 75 25 # Rešenje
photo "$tobrik" "docs/${prefix}tobrik-dobijeno.png"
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
photo "$asoc" "docs/${prefix}asocijacije.png"
if [ "$panel" -gt 0 ]; then
    xdotool mousemove 0 0
    sleep 1
    import -window root -strip "docs/${prefix}ekran.png"
    echo "docs/${prefix}ekran.png: the whole screen"
fi
press "$asoc" 160 640 75 25 # Rešenje
photo "$asoc" "docs/${prefix}asocijacije-reseno.png"

# About opens beside the start window.
press "$asoc" 536 640 75 25 # Početna
start=$(window Mindora)
press "$start" 432 544 121 57 # O maturskom
photo "$(window 'O maturskom')" "docs/${prefix}opis.png"
