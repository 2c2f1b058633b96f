# A Windows of Wine's for the game: a fresh prefix with a scratch HOME in
# $scratch (made by the caller, removed on exit), on a virtual X server with a
# window manager, set up as a Windows desktop is (ClearType, Tahoma). Sourced
# by the Wine test and benchmark, after set -euo pipefail.

# A fresh prefix and HOME: Wine writes nothing of the user's, nor menu
# entries (winemenubuilder), and asks to download nothing (Mono, Gecko).
export WINEPREFIX=$scratch/prefix HOME=$scratch/home
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d" WINEDEBUG=-all
# Wine hands these to the program: the game must still take Windows' own
# window system.
export WAYLAND_DISPLAY=wayland-mindora XDG_SESSION_TYPE=wayland
mkdir -p "$HOME"
# xdotool types the words' letters (č) as this locale reads them.
export LC_ALL=C.UTF-8

fail() {
    echo "$(basename "$0" .sh): $*" >&2
    exit 1
}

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

# A free display, as Xvfb picks it (or the one MINDORA_XVFB_DISPLAY names,
# on a machine that shares its displays out), and a window manager on it.
Xvfb ${MINDORA_XVFB_DISPLAY:-} -displayfd 4 -screen 0 1280x1024x24 -nolisten tcp \
    4>"$scratch/display" 2>/dev/null &
xvfb=$!
until [ -s "$scratch/display" ]; do
    kill -0 "$xvfb" 2>/dev/null || fail "Xvfb did not start"
    sleep 0.1
done
export DISPLAY=:$(cat "$scratch/display")
openbox >/dev/null 2>&1 &
wm=$!
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    kill -0 "$wm" 2>/dev/null || fail "openbox did not start"
    sleep 0.1
done

# The Serbian Latin keyboard, which has č, ć, đ, š and ž on keys of their
# own: xdotool types them as a Serbian player does. (A letter that the
# keyboard lacks, xdotool types by changing the key map for it, which Wine
# may read after the key.) Wine reads the keyboard as it starts.
setxkbmap -layout rs -variant latin
wineboot --init 2>/dev/null
wineserver -w
desktop='HKCU\Control Panel\Desktop'
fonts='HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts'
# ClearType, Windows' own default: Wine's greyscale smoothing loses pixels of
# small text.
wine reg add "$desktop" /v FontSmoothing /t REG_SZ /d 2 /f >/dev/null
wine reg add "$desktop" /v FontSmoothingType /t REG_DWORD /d 2 /f >/dev/null
wine reg add "$desktop" /v FontSmoothingOrientation /t REG_DWORD /d 1 /f >/dev/null
# Tahoma where Windows keeps it, and listed as Windows lists it: a fresh
# prefix of Debian 12's Wine offers no face of fonts-wine, and Qt's
# DirectWrite font list reads only the faces that key lists. Only the
# regular face: fonts-wine's bold one draws thin, spread-out letters, which
# Windows' own does not; the regular face is emboldened instead, as on Linux.
cp /usr/share/wine/fonts/tahoma.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
wine reg add "$fonts" /v 'Tahoma (TrueType)' /t REG_SZ /d tahoma.ttf /f >/dev/null
wineserver -w

