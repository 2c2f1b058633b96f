# The helpers that scripts/screenshots.sh and scripts/colour-shots.sh drive
# the program's windows with, on an X server: sourced, not run.

# The window of that title, once it is on the screen; it gets the keyboard.
window() {
    local id
    id=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1)
    xdotool windowfocus --sync "$id"
    echo "$id"
}

# Each window's client size at 1x, which the scripts' points are given in.
own_size() {
    case "$1" in
    Mindora) echo 658 648 ;;
    "Izbor igara") echo 503 529 ;;
    "O maturskom") echo 479 560 ;;
    Tobrik) echo 734 648 ;;
    Asocijacije) echo 753 693 ;;
    esac
}

# Clicks the point (x, y) of a window's client area at 1x, wherever the
# desktop's scale or a small screen has the window drawn larger or smaller.
# (Not "mousemove --sync": it waits in vain when the pointer is already there.)
click() {
    local x y width height own_width own_height
    read -r x y width height < <(xwininfo -id "$1" |
        awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
             /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }')
    read -r own_width own_height < <(own_size "$(xdotool getwindowname "$1")")
    xdotool mousemove $((x + $2 * width / own_width)) $((y + $3 * height / own_height)) click 1
    sleep 0.2
}

# Clicks the centre of a control given by its client rectangle.
press() {
    click "$1" $(($2 + $4 / 2)) $(($3 + $5 / 2))
}

# The pointer leaves the windows first, so that no control is drawn hovered.
photo() {
    xdotool mousemove 0 0
    sleep 1
    import -window "$1" -strip "$2"
    echo "$2: $(identify -format '%wx%h' "$2")"
}
