#!/usr/bin/env bash
# The Windows build under Wine, in a fresh prefix with a scratch HOME, on a
# virtual X server with a window manager: the rules' suite built for Windows;
# the installer run silently, and what it left checked; the installed game's
# five windows at their sizes, Tobrik played to the end by keyboard and
# Asocijacije solved by typed answers, read from screenshots and window
# titles (Wine has no AT-SPI); closing the start window ends the game with
# code 0; the silent uninstall leaves no file, entry or shortcut.
# usage: tests/windows/wine-test.sh BUILDDIR CATALOGUE [SHOTDIR]
#   BUILDDIR: what scripts/windows-build.sh built; CATALOGUE: katalog_dump of
#   the Linux build, which prints the puzzles; SHOTDIR: where the windows'
#   photographs are kept (windows-*.png), as docs/ holds them.
set -euo pipefail
[ $# -ge 2 ] || {
    echo "usage: $0 BUILDDIR CATALOGUE [SHOTDIR]" >&2
    exit 2
}
build=$(realpath "$1")
catalogue=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
shots=${3:-$scratch/shots}
mkdir -p "$shots"
shots=$(realpath "$shots")
installer=$(ls "$build"/mindora-*-setup.exe)

# shellcheck source=tests/windows/wine-session.sh
. "$here/wine-session.sh"

echo "wine-test: the rules' suite under Wine"
ctest --test-dir "$build" --output-on-failure -L logic

# The silent install, checked by what it left: a 32-bit stub would do
# nothing and still end with 0.
echo "wine-test: installing $(basename "$installer") silently"
wine "$installer" /S
wineserver -w
programs="$WINEPREFIX/drive_c/Program Files/Mindora"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Mindora.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Mindora'
[ -f "$programs/mindora.exe" ] || fail "no mindora.exe in Program Files\\Mindora"
[ -f "$programs/uninstall.exe" ] || fail "no uninstaller in Program Files\\Mindora"
[ -f "$shortcut" ] || fail "no Start menu shortcut"
strings -el "$shortcut" | grep -qi 'Mindora\\mindora.exe' || fail "the shortcut does not start mindora.exe"
entry=$(wine reg query "$key" /reg:64 | tr -d '\r')
version=$(basename "$installer" | sed 's/^mindora-\(.*\)-setup.exe$/\1/')
for value in "DisplayName REG_SZ Mindora" "DisplayVersion REG_SZ $version" \
    "Publisher REG_SZ Mindora team" 'DisplayIcon REG_SZ C:\Program Files\Mindora\mindora.exe,0' \
    'UninstallString REG_SZ "C:\Program Files\Mindora\uninstall.exe"' \
    'QuietUninstallString REG_SZ "C:\Program Files\Mindora\uninstall.exe" /S'; do
    awk -v want="$value" '{ $1 = $1 } $0 == want { found = 1 } END { exit !found }' <<<"$entry" ||
        fail "the list of programs lacks \"$value\":"$'\n'"$entry"
done
size=$(awk '$1 == "EstimatedSize" { print $3 }' <<<"$entry") # 0x, in hexadecimal
[ -n "$size" ] || fail "the list of programs gives no size"
size=$((size))
actual=$(du -k --apparent-size -c "$programs"/* | tail -n 1 | cut -f1)
[ "$size" -ge $((actual - 4)) ] && [ "$size" -le $((actual + 4)) ] ||
    fail "EstimatedSize $size KiB, Program Files\\Mindora holds $actual KiB"
echo "wine-test: installed: mindora.exe, uninstall.exe, the shortcut and the list entry ($size KiB)"

# shellcheck source=scripts/x11-windows.sh
. "$here/../../scripts/x11-windows.sh"

# What a window shows now, in $shot, without the pointer over any control.
shot=$scratch/shot.png
snap() {
    xdotool mousemove 0 0
    import -window "$1" -strip "$shot"
}
# Whether the pixel (x, y) of $shot has the colour RRGGBB.
colour() {
    [ "$(convert "$shot" -format '%[hex:p{'"$1,$2"'}]' info:)" = "$3" ]
}
not_colour() { ! colour "$@"; }
# Whether the W x H rectangle at (x, y) of $shot shows what the one at
# (x2, y2), by default the same place, of picture REF shows.
same() {
    local ref=$1 x=$2 y=$3 w=$4 h=$5
    convert "$shot" -crop "${w}x$h+$x+$y" +repage "$scratch/a.png"
    convert "$ref" -crop "${w}x$h+${6:-$x}+${7:-$y}" +repage "$scratch/b.png"
    compare -metric AE "$scratch/a.png" "$scratch/b.png" null: 2>/dev/null
}
# Waits, up to half a minute, until what the window shows passes a check.
until_shown() {
    local id=$1 what=$2
    shift 2
    for _ in $(seq 150); do
        snap "$id"
        "$@" && return 0
        sleep 0.2
    done
    fail "$what: not shown within 30 s"
}
expect_size() {
    local size
    size=$(xwininfo -id "$1" | awk '$1 == "Width:" { w = $2 } $1 == "Height:" { h = $2 } END { print w "x" h }')
    [ "$size" = "$2x$3" ] || fail "window $1: client area $size, not $2x$3"
}
gone() {
    for _ in $(seq 150); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null || return 0
        sleep 0.2
    done
    fail "the window \"$1\" did not close"
}

echo "wine-test: the installed game"
wine 'C:\Program Files\Mindora\mindora.exe' &
game=$!

start=$(window Mindora)
expect_size "$start" 658 648
snap "$start"
colour 8 8 000080 || fail "the start window is not navy"
photo "$start" "$shots/windows-start.png"

press "$start" 432 544 121 57 # O maturskom
opis=$(window 'O maturskom')
expect_size "$opis" 479 560
photo "$opis" "$shots/windows-opis.png"
xdotool key alt+F4
gone 'O maturskom'

start=$(window Mindora)
press "$start" 104 544 121 57 # Izbor igara
igre=$(window 'Izbor igara')
expect_size "$igre" 503 529
photo "$igre" "$shots/windows-izbor.png"
press "$igre" 88 432 105 33 # Izaberi: Tobrik is the default

# Tobrik by keyboard: keys 1 to 6 pick the palette's symbols, Enter checks a
# full row. A row of four picks shows PROVERI beside it; the check hides it.
# The round ends at a row of four red pegs or after the sixth row: the
# combination shows on the solution tiles, which were empty.
tobrik=$(window Tobrik)
expect_size "$tobrik" 734 648
snap "$tobrik"
cp "$shot" "$scratch/tobrik-fresh.png"
ended() {
    local k
    for k in 1 2 3 4; do
        ! same "$scratch/tobrik-fresh.png" $((40 + 56 * (k - 1))) 528 45 45 || return 1
    done
}
rows=("1 2 3 4" "5 6 1 2" "3 4 5 6" "2 1 4 3" "6 5 2 1" "4 3 6 5")
for row in 1 2 3 4 5 6; do
    read -ra keys <<<"${rows[row - 1]}"
    xdotool key "${keys[@]}"
    top=$((104 + 64 * (row - 1)))
    until_shown "$tobrik" "PROVERI beside row $row" not_colour 284 $((top + 28)) 000080
    # Each key put its palette symbol's picture in the row.
    for k in 1 2 3 4; do
        same "$shot" $((40 + 56 * (k - 1))) "$top" 45 45 $((392 + 48 * (keys[k - 1] - 1))) 528 ||
            fail "Tobrik: key ${keys[k - 1]} did not put its symbol in cell $row,$k"
    done
    [ "$row" = 2 ] && photo "$tobrik" "$shots/windows-tobrik.png"
    xdotool key Return
    until_shown "$tobrik" "row $row checked" colour 284 $((top + 28)) 000080
    ended && break
done
ended || fail "Tobrik: the round did not end after six rows"
echo "wine-test: Tobrik played to the end by keyboard in $row rows"
photo "$tobrik" "$shots/windows-tobrik-dobijeno.png"
press "$tobrik" 176 600 75 25 # Sledeća>

# Asocijacije: four clues opened, a word with č typed into column B's editor,
# then the final answer typed, one puzzle's after another, until the board
# opens whole (the clue A2, never pressed, turns over). A wrong answer only
# closes the editor again. After each answer a clue of its own is pressed:
# once it shows open, the game has handled the keys before it.
asoc=$(window Asocijacije)
expect_size "$asoc" 753 693
snap "$asoc"
cp "$shot" "$scratch/asoc-fresh.png"
opened() { # the clue button at (x, y) no longer shows its letter and digit
    ! same "$scratch/asoc-fresh.png" $(($1 + 8)) $(($2 + 7)) 121 19
}
press "$asoc" 104 160 137 33 # A1
press "$asoc" 460 200 137 33 # B2
press "$asoc" 164 480 137 33 # V3
press "$asoc" 460 520 137 33 # G2
until_shown "$asoc" "the clue G2 open" opened 460 520
press "$asoc" 370 320 137 33 # B
xdotool type --delay 50 "ključ"
photo "$asoc" "$shots/windows-asocijacije.png"
xdotool key Return
mapfile -t finals < <("$catalogue" |
    python3 -c 'import json, sys; print(*(p["konacno"] for p in json.load(sys.stdin)), sep="\n")')
[ "${#finals[@]}" -gt 0 ] || fail "$catalogue printed no puzzles"
# A3, A4, B1, B3, B4, V1, V2, V4, G1, G3, G4: one for each of the ten puzzles.
markers=(164,240 194,280 490,160 430,240 400,280 104,560 134,520 194,440 490,560 430,480 400,440)
[ "${#finals[@]}" -le "${#markers[@]}" ] || fail "more puzzles than clues to mark their answers"
solved=
for i in "${!finals[@]}"; do
    answer=${finals[i]}
    IFS=, read -r x y <<<"${markers[i]}"
    press "$asoc" 248 360 233 33 # konacno
    xdotool type --delay 50 "$answer"
    xdotool key Return
    press "$asoc" "$x" "$y" 137 33
    until_shown "$asoc" "the answer \"$answer\" judged" opened "$x" "$y"
    if opened 134 200; then # A2
        solved=$answer
        break
    fi
done
[ -n "$solved" ] || fail "Asocijacije: no puzzle's final answer solved the board"
echo "wine-test: Asocijacije solved by typing \"$solved\""
photo "$asoc" "$shots/windows-asocijacije-reseno.png"
press "$asoc" 536 640 75 25 # Početna

# Closing the start window ends the program, with 0.
window Mindora >/dev/null
xdotool key alt+F4
status=0
wait "$game" || status=$?
[ "$status" = 0 ] || fail "the game ended with $status when its start window closed"
wineserver -w
echo "wine-test: the start window closed: the game ended with 0"

# The silent uninstall, as Windows' list runs it (QuietUninstallString); the
# uninstaller runs from a copy of itself, which wineserver -w waits for.
wine 'C:\Program Files\Mindora\uninstall.exe' /S
wineserver -w
left=$(find "$WINEPREFIX/drive_c" -iname '*mindora*' -print)
[ -z "$left" ] || fail "the uninstall left $left"
if wine reg query "$key" /reg:64 >/dev/null 2>&1; then
    fail "the uninstall left the list entry"
fi
echo "wine-test: uninstalled: no file, entry or shortcut left"
echo "wine-test: passed"
