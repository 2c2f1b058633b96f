#!/bin/sh
# The real program on a Wayland desktop that also offers X11: a headless
# Weston with XWayland. With WAYLAND_DISPLAY and DISPLAY both set, the start
# window must be an X11 window that asks for the centre of the screen (the
# position in its WM_NORMAL_HINTS), as Form centres it. Weston's own X window
# manager ignores an asked position; GNOME's and KDE's honour it.
# Two controls show that the choice is the program's: told "-platform wayland",
# or given only WAYLAND_DISPLAY, it runs as a Wayland client. Where DISPLAY
# names an X display that does not answer, it runs on Wayland, as Qt alone
# would.
# usage: wayland.sh PROGRAM
set -eu

program=$1

if ! command -v weston >/dev/null; then
    echo "wayland: weston is not installed, skipped (packages weston, xwayland)"
    exit 77
fi
for tool in Xwayland xprop xwininfo; do
    command -v "$tool" >/dev/null ||
        { echo "wayland: $tool is missing (packages xwayland, x11-utils)" >&2; exit 1; }
done

# XWayland listens in /tmp/.X11-unix, which Weston does not make: a desktop
# system has it, a fresh root only once some X server has run.
[ -d /tmp/.X11-unix ] || mkdir -m 1777 /tmp/.X11-unix

runtime=$(mktemp -d) # Weston's own XDG_RUNTIME_DIR, mode 0700
socket=mindora-test
pids=""
cleanup() {
    for pid in $pids; do kill "$pid" 2>/dev/null || true; done
    for pid in $pids; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$runtime"
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

fail() {
    echo "wayland: $*" >&2
    exit 1
}

# Weston stops its Xwayland and its helper programs when it ends.
env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime" \
    weston --backend=headless-backend.so --xwayland --socket="$socket" \
    --width=1280 --height=1024 --idle-time=0 --no-config --log="$runtime/weston.log" \
    >"$runtime/weston.out" 2>&1 &
weston=$!
pids=$weston

display=""
for _ in $(seq 150); do
    display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' \
        "$runtime/weston.log" 2>/dev/null | head -n 1)
    [ -n "$display" ] && [ -S "$runtime/$socket" ] && break
    kill -0 "$weston" 2>/dev/null || { cat "$runtime/weston.log" >&2; fail "weston ended"; }
    sleep 0.2
done
[ -n "$display" ] || { cat "$runtime/weston.log" >&2; fail "weston offered no X display in 30 s"; }
echo "wayland: headless Weston on WAYLAND_DISPLAY=$socket, XWayland on DISPLAY=$display"

# Starts the program on this desktop, as a GNOME Wayland session would, with
# the Wayland requests it makes logged. usage: start LOG VARIABLE=VALUE... -- ARGUMENT...
start() {
    log=$1
    shift
    variables=""
    while [ "$1" != -- ]; do
        variables="$variables $1"
        shift
    done
    shift
    # shellcheck disable=SC2086 # the variables split on purpose
    env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime" \
        XDG_SESSION_TYPE=wayland WAYLAND_DEBUG=client $variables "$program" "$@" >"$log" 2>&1 &
    pid=$!
    pids="$pid $pids"
}

stop() {
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# The X window titled "Mindora", or nothing.
x_window() {
    DISPLAY=$display xwininfo -root -tree 2>/dev/null |
        sed -n 's/^ *\(0x[0-9a-f]*\) "Mindora": .*/\1/p' | head -n 1
}

# Waits until the program names its start window on Wayland: xdg_toplevel.set_title.
wayland_title() {
    for _ in $(seq 150); do
        grep -q 'set_title("Mindora")' "$1" && return 0
        kill -0 "$2" 2>/dev/null || return 1
        sleep 0.2
    done
    return 1
}

# 1. Both displays set: an X11 window that asks for the centre.
start "$runtime/both.log" WAYLAND_DISPLAY="$socket" DISPLAY="$display" --
both=$pid
window=""
for _ in $(seq 150); do
    window=$(x_window)
    if [ -n "$window" ] &&
        DISPLAY=$display xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable'; then
        break
    fi
    window=""
    grep -q 'set_title("Mindora")' "$runtime/both.log" &&
        fail "with WAYLAND_DISPLAY and DISPLAY set, the start window is a Wayland window"
    kill -0 "$both" 2>/dev/null || { cat "$runtime/both.log" >&2; fail "the program ended"; }
    sleep 0.2
done
[ -n "$window" ] || fail "no X window titled \"Mindora\" was shown within 30 s"
grep -q 'set_title("Mindora")' "$runtime/both.log" &&
    fail "with WAYLAND_DISPLAY and DISPLAY set, the program also made a Wayland window"

window_pid=$(DISPLAY=$display xprop -id "$window" _NET_WM_PID | sed -n 's/.* = //p')
[ "$window_pid" = "$both" ] || fail "window $window belongs to pid $window_pid, not $both"

hints=$(DISPLAY=$display xprop -id "$window" WM_NORMAL_HINTS)
asked=$(echo "$hints" | sed -n 's/.*specified location: \([0-9-]*\), \([0-9-]*\)$/\1 \2/p')
gravity=$(echo "$hints" | sed -n 's/.*window gravity: //p')
[ -n "$asked" ] || { echo "$hints" >&2; fail "the start window asks for no position"; }

# Form centres the window with a standard frame (8 px borders, a 31 px title
# bar) on the screen's available area, QRect::center() minus half the frame.
info=$(DISPLAY=$display xwininfo -id "$window")
width=$(echo "$info" | sed -n 's/^ *Width: //p')
height=$(echo "$info" | sed -n 's/^ *Height: //p')
root=$(DISPLAY=$display xwininfo -root)
area_x=0
area_y=0
area_w=$(echo "$root" | sed -n 's/^ *Width: //p')
area_h=$(echo "$root" | sed -n 's/^ *Height: //p')
workarea=$(DISPLAY=$display xprop -root _NET_WORKAREA 2>/dev/null |
    sed -n 's/^_NET_WORKAREA(CARDINAL) = \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\).*/\1 \2 \3 \4/p')
if [ -n "$workarea" ]; then
    read -r area_x area_y area_w area_h <<EOF
$workarea
EOF
fi
x=$(((2 * area_x + area_w - 1) / 2 - (width + 16) / 2))
y=$(((2 * area_y + area_h - 1) / 2 - (height + 39) / 2))
[ "$x" -ge "$area_x" ] || x=$area_x
[ "$y" -ge "$area_y" ] || y=$area_y

echo "wayland: start window $window is an X11 window of pid $both, ${width}x$height"
echo "wayland: screen area ${area_w}x$area_h+$area_x+$area_y; centred frame at $x, $y"
echo "wayland: WM_NORMAL_HINTS ask for $(echo "$asked" | tr ' ' ','), gravity $gravity"
[ "$asked" = "$x $y" ] || fail "the start window asks for $asked, not the centre $x $y"
[ "$gravity" = NorthWest ] || fail "the asked position is not the frame's (gravity $gravity)"
placed=$(echo "$info" | sed -n 's/^ *Absolute upper-left \([XY]\): *//p' | tr '\n' ' ')
echo "wayland: Weston's window manager put the client area at ${placed% } (it ignores asked positions)"
stop "$both"

# 2. and 3. The controls need Qt's Wayland plugin.
start "$runtime/option.log" WAYLAND_DISPLAY="$socket" DISPLAY="$display" -- -platform wayland
option=$pid
if ! wayland_title "$runtime/option.log" "$option"; then
    if grep -q 'platform plugin "wayland"' "$runtime/option.log"; then
        echo "wayland: Qt's Wayland plugin is not installed (qt6-wayland): Qt could not" \
            "have chosen Wayland here, so the check above shows less; controls skipped"
        exit 0
    fi
    cat "$runtime/option.log" >&2
    fail "told \"-platform wayland\", the program showed no Wayland window within 30 s"
fi
[ -z "$(x_window)" ] || fail "told \"-platform wayland\", the program made an X window"
echo "wayland: told \"-platform wayland\", it is a Wayland client: the user's choice wins"
stop "$option"

start "$runtime/only.log" WAYLAND_DISPLAY="$socket" --
only=$pid
wayland_title "$runtime/only.log" "$only" || {
    cat "$runtime/only.log" >&2
    fail "with only WAYLAND_DISPLAY set, the program showed no Wayland window within 30 s"
}
echo "wayland: with only WAYLAND_DISPLAY set, it is a Wayland client, placed by the compositor"
stop "$only"

# 4. DISPLAY names an X display that does not answer: Wayland, not an abort.
dead=99
while DISPLAY=:$dead xdpyinfo >/dev/null 2>&1 || [ -e /tmp/.X11-unix/X$dead ]; do
    dead=$((dead + 1))
done
start "$runtime/dead.log" WAYLAND_DISPLAY="$socket" DISPLAY=":$dead" --
dead_x=$pid
wayland_title "$runtime/dead.log" "$dead_x" || {
    cat "$runtime/dead.log" >&2
    fail "with DISPLAY=:$dead dead beside Weston, the program showed no Wayland window"
}
echo "wayland: with DISPLAY=:$dead not answering, it is a Wayland client, as Qt alone would be"
stop "$dead_x"
