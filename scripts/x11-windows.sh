# The helpers that scripts/screenshots.sh and scripts/colour-shots.sh drive
# the program's windows with, on an X server: sourced, not run.

# The window of that title, once it is on the screen; it gets the keyboard.
window() {
    local id
    id=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1)
    xdotool windowfocus --sync "$id"
    echo "$id"
}

# Clicks the point (x, y) of a window's client area. (Not "mousemove --sync":
# it waits in vain when the pointer is already there.)
click() {
    local x y
    read -r x y < <(xwininfo -id "$1" |
        awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
             END { print x, y }')
    xdotool mousemove $((x + $2)) $((y + $3)) click 1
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
