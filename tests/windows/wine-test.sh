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

# A fresh prefix and HOME: Wine writes nothing of the user's, nor menu
# entries (winemenubuilder), and asks to download nothing (Mono, Gecko).
export WINEPREFIX=$scratch/prefix HOME=$scratch/home
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d" WINEDEBUG=-all
# Wine hands these to the program: the game must still take Windows' own
# window system.
export WAYLAND_DISPLAY=wayland-mindora XDG_SESSION_TYPE=wayland
mkdir -p "$HOME"
unset LANG LANGUAGE LC_ALL
export LC_ALL=C.UTF-8

cleanup() {
    set +e
    wineserver -k 2>/dev/null
    [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    # The prefix's user folders link back into HOME: removed without following.
    rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
    echo "wine-test: $*" >&2
    exit 1
}

# A free display, as Xvfb picks it.
exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null)
read -r number <&3
xvfb=$(pgrep -n -f "Xvfb -displayfd 1 -screen 0 1280x1024x24") || true
export DISPLAY=:$number
openbox >/dev/null 2>&1 &
wm=$!

wineboot --init
wineserver -w
# ClearType, Windows' own default: Wine's greyscale smoothing loses pixels of
# small text.
wine reg add 'HKCU\Control Panel\Desktop' /v FontSmoothing /t REG_SZ /d 2 /f >/dev/null
wine reg add 'HKCU\Control Panel\Desktop' /v FontSmoothingType /t REG_DWORD /d 2 /f >/dev/null
wine reg add 'HKCU\Control Panel\Desktop' /v FontSmoothingOrientation /t REG_DWORD /d 1 /f >/dev/null
wineserver -w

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
    "Publisher REG_SZ Mindora team" "DisplayIcon REG_SZ C:\\Program Files\\Mindora\\mindora.exe,0" \
    "UninstallString REG_SZ \"C:\\Program Files\\Mindora\\uninstall.exe\"" \
    "QuietUninstallString REG_SZ \"C:\\Program Files\\Mindora\\uninstall.exe\" /S"; do
    awk -v want="$value" '{ $1 = $1 } $0 == want { found = 1 } END { exit !found }' <<<"$entry" ||
        fail "the list of programs lacks \"$value\":"$'\n'"$entry"
done
size=$(awk '$1 == "EstimatedSize" { print strtonum($3) }' <<<"$entry")
actual=$(du -k --apparent-size -c "$programs"/* | tail -n 1 | cut -f1)
[ -n "$size" ] && [ "$size" -ge $((actual - 4)) ] && [ "$size" -le $((actual + 4)) ] ||
    fail "EstimatedSize ${size:-missing} KiB, Program Files\\Mindora holds $actual KiB"
echo "wine-test: installed: mindora.exe, uninstall.exe, the shortcut and the list entry ($size KiB)"

# shellcheck source=tests/windows/wine-windows.sh
. "$here/wine-windows.sh"

echo "wine-test: the installed game"
wine 'C:\Program Files\Mindora\mindora.exe' &
game=$!

start=$(window Mindora)
expect_size "$start" 658 648
expect_colour "$start" 8 8 '#000080' # navy
photo "$start" "$shots/windows-start.png"

press "$start" 432 544 121 57 # O maturskom
opis=$(window 'O maturskom')
expect_size "$opis" 479 560
photo "$opis" "$shots/windows-opis.png"
xdotool key --window "$opis" alt+F4
gone 'O maturskom'

press "$start" 104 544 121 57 # Izbor igara
igre=$(window 'Izbor igara')
expect_size "$igre" 503 529
photo "$igre" "$shots/windows-izbor.png"
press "$igre" 88 432 105 33 # Izaberi: Tobrik is the default

# Tobrik by keyboard: keys 1 to 6 pick the palette's symbols, Enter checks a
# full row. A row of four picks shows PROVERI beside it; the check hides it.
# The round ends at a row of four red pegs or after the sixth row: the
# combination shows on the solution tiles, which were empty tiles.
tobrik=$(window Tobrik)
expect_size "$tobrik" 734 648
snap "$tobrik" "$scratch/tobrik-0.png"
rows=("1 2 3 4" "5 6 1 2" "3 4 5 6" "2 1 4 3" "6 5 2 1" "4 3 6 5")
for row in 1 2 3 4 5 6; do
    ended "$scratch/tobrik-0.png" && break
    keys=(${rows[row - 1]})
    xdotool key --window "$tobrik" "${keys[@]}"
    until_shown "$tobrik" "PROVERI beside row $row" \
        not_colour 283 $((132 + 64 * (row - 1))) '#000080'
    # The picks landed in the row, each the palette's picture of its key.
    for k in 1 2 3 4; do
        same "$scratch/shot.png" $((40 + 56 * (k - 1))) $((104 + 64 * (row - 1))) \
            $((392 + 48 * (keys[k - 1] - 1))) 528 ||
            fail "Tobrik: key ${keys[k - 1]} did not put its symbol in cell $row,$k"
    done
    [ "$row" = 2 ] && photo "$tobrik" "$shots/windows-tobrik.png"
    xdotool key --window "$tobrik" Return
    until_shown "$tobrik" "row $row checked" colour 283 $((132 + 64 * (row - 1))) '#000080'
    cp "$scratch/shot.png" "$scratch/tobrik-0.png"
done
ended "$scratch/tobrik-0.png" || fail "Tobrik: the round did not end after six rows"
photo "$tobrik" "$shots/windows-tobrik-dobijeno.png"
press "$tobrik" 176 600 75 25 # Sledeća>

# Asocijacije: a few clues opened, then the final answer typed, one puzzle's
# after another, until the board opens whole. A wrong answer only closes
# the editor again.
asoc=$(window Asocijacije)
expect_size "$asoc" 753 693
press "$asoc" 104 160 137 33 # A1
press "$asoc" 460 200 137 33 # B2
press "$asoc" 164 480 137 33 # V3
press "$asoc" 460 520 137 33 # G2
snap "$asoc" "$scratch/asoc-0.png"
mapfile -t finals < <("$catalogue" |
    python3 -c 'import json, sys; print(*(p["konacno"] for p in json.load(sys.stdin)), sep="\n")')
[ "${#finals[@]}" -gt 0 ] || fail "$catalogue printed no puzzles"
solved=
for answer in "${finals[@]}"; do
    press "$asoc" 248 360 233 33 # konacno
    until_shown "$asoc" "the final editor" not_same_as "$scratch/asoc-0.png" 248 360 233 33
    xdotool type --delay 50 "$answer"
    xdotool key Return
    # Closed again: the board as it was (wrong), or with A4 opened (right).
    until_shown "$asoc" "the answer \"$answer\" judged" closed_or_solved "$scratch/asoc-0.png"
    if ! same_as "$scratch/asoc-0.png" 134 200 137 33; then
        solved=$answer
        break
    fi
done
[ -n "$solved" ] || fail "Asocijacije: no puzzle's final answer solved the board"
echo "wine-test: Asocijacije solved by \"$solved\""
photo "$asoc" "$shots/windows-asocijacije-reseno.png"
press "$asoc" 536 640 75 25 # Početna

# Closing the start window ends the program, with 0.
start=$(window Mindora)
xdotool key --window "$start" alt+F4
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
wineserver -w
echo "wine-test: uninstalled: no file, entry or shortcut left"
echo "wine-test: passed"
