#!/usr/bin/env bash
# Launch to first window under Wine: the installed game beside Wine's own
# Notepad, in turns, with Wine already running (a persistent wineserver),
# in the prefix the Wine test sets up; and the game's memory (RSS) once its
# window is up and a second has passed. Measured, not judged.
# usage: bench/wine_startup.sh BUILDDIR [ROUNDS]
set -euo pipefail
[ $# -ge 1 ] || {
    echo "usage: $0 BUILDDIR [ROUNDS]" >&2
    exit 2
}
build=$(realpath "$1")
rounds=${2:-10}
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
# shellcheck source=tests/windows/wine-session.sh
. "$here/../tests/windows/wine-session.sh"

wine "$(ls "$build"/mindora-*-setup.exe)" /S
wineserver -w
wineserver -p

# Milliseconds from the launch until a window of that title is on the screen,
# and a second later the RSS in KiB of the process whose command line has
# PATTERN; the program is then closed as a player closes it.
launch() {
    local title=$1 pattern=$2 start id pid ms
    shift 2
    start=$(date +%s%N)
    wine "$@" &
    pid=$!
    until id=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null); do
        sleep 0.01
    done
    ms=$((($(date +%s%N) - start) / 1000000))
    sleep 1
    echo "$ms $(awk '/^VmRSS/ { print $2 }' "/proc/$(pgrep -f "$pattern" | head -n 1)/status")"
    xdotool windowfocus --sync "$(head -n 1 <<<"$id")" key alt+F4
    wait "$pid" || true
}

game=() notepad=() game_rss=() notepad_rss=()
for round in $(seq "$rounds"); do
    read -r ms rss < <(launch 'Untitled - Notepad' 'notepad\.exe' notepad)
    notepad+=("$ms") notepad_rss+=("$rss")
    read -r ms rss < <(launch Mindora 'Mindora.mindora\.exe' 'C:\Program Files\Mindora\mindora.exe')
    game+=("$ms") game_rss+=("$rss")
    echo "round $round: notepad ${notepad[-1]} ms, mindora ${game[-1]} ms, $(uptime | sed 's/.*load/load/')"
done
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
echo "median of $rounds, launch to first window: notepad $(median "${notepad[@]}") ms, mindora $(median "${game[@]}") ms"
echo "median RSS a second later: notepad $(median "${notepad_rss[@]}") KiB, mindora $(median "${game_rss[@]}") KiB"
ls -l "$build"/mindora.exe "$build"/mindora-*-setup.exe
