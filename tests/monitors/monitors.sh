#!/bin/sh
# The real program on two monitors side by side: an X server 2560 pixels wide
# split into two RandR monitors of 1280 x 1024, the left one primary, under a
# window manager. The start window opens on the primary monitor; dragged to the
# right-hand one, every window it opens there opens centred on that monitor.
# usage: monitors.sh PROGRAM
set -eu

if [ "${MONITORS_IN_XVFB:-}" != 1 ]; then
    for tool in xvfb-run xrandr xdotool xprop openbox; do
        command -v "$tool" >/dev/null || {
            echo "monitors: $tool is missing (packages xvfb, x11-xserver-utils, xdotool," \
                "x11-utils, openbox)" >&2
            exit 1
        }
    done
    # -noreset: the monitors are the server's state, which a reset would drop
    # when xrandr, the only client so far, disconnects.
    MONITORS_IN_XVFB=1 exec xvfb-run -a -s '-screen 0 2560x1024x24 -noreset' sh "$0" "$@"
fi

program=$1
pids=""
cleanup() {
    for pid in $pids; do kill "$pid" 2>/dev/null || true; done
    for pid in $pids; do wait "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

fail() {
    echo "monitors: $*" >&2
    exit 1
}

# The server's one output goes to the left monitor, which makes it the
# primary; the right one has no output of its own.
xrandr --setmonitor left 1280/338x1024/270+0+0 screen >/dev/null
xrandr --setmonitor right 1280/338x1024/270+1280+0 none
[ "$(xrandr --listmonitors | head -n 1)" = "Monitors: 2" ] ||
    fail "the server was not split: $(xrandr --listmonitors)"

openbox --sm-disable &
pids="$pids $!"
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
done

QT_QPA_PLATFORM=xcb "$program" &
pids="$pids $!"

# The visible window of that title, once it shows.
window() {
    id=$(timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1 || true)
    [ -n "$id" ] || fail "no window titled \"$1\" within 30 s"
    echo "$id"
}

# The client area of window $2, titled $1: fails unless it lies on the
# monitor that starts at $3 (and, with a fourth argument, is centred there).
# The program centres the frame it expects, so the client area may stand off
# the centre by a frame's width or title bar.
on_monitor() {
    eval "$(xdotool getwindowgeometry --shell "$2")"
    dx=$((X + WIDTH / 2 - ($3 + 640)))
    dy=$((Y + HEIGHT / 2 - 512))
    if [ "$X" -lt "$3" ] || [ $((X + WIDTH)) -gt $(($3 + 1280)) ] ||
        [ $((Y + HEIGHT)) -gt 1024 ]; then
        fail "$1 at $X,$Y ($WIDTH x $HEIGHT), not on the monitor at $3,0"
    fi
    if [ -n "${4:-}" ] && { [ "${dx#-}" -gt 16 ] || [ "${dy#-}" -gt 40 ]; }; then
        fail "$1 at $X,$Y ($WIDTH x $HEIGHT), not centred on the monitor at $3,0"
    fi
    echo "monitors: $1 at $X,$Y ($WIDTH x $HEIGHT), on the monitor at $3,0"
}

centred() {
    on_monitor "$1" "$2" "$3" centred
}

# A click on a window's client area, at a point inside a button.
press() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

start=$(window Mindora)
centred Mindora "$start" 0

# The player drags the start window onto the right-hand monitor, not to its
# middle.
xdotool windowmove --sync "$start" 1300 60
on_monitor "Mindora, dragged" "$start" 1280

press "$start" 328 540 # Nova igra
tobrik=$(window Tobrik)
centred Tobrik "$tobrik" 1280

press "$tobrik" 637 612 # Početna
[ "$(window Mindora)" = "$start" ] || fail "\"Početna\" showed another start window"
press "$start" 164 572 # Izbor igara
igre=$(window "Izbor igara")
centred "Izbor igara" "$igre" 1280

press "$igre" 352 448 # Početna
window Mindora >/dev/null
press "$start" 492 572 # O maturskom
centred "O maturskom" "$(window "O maturskom")" 1280
