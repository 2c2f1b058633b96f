#!/usr/bin/python3
"""The real program on a screen of a given size, at a desktop's scale, with a
top panel: every window's frame must lie within the work area, and both games
are played to their end from the keyboard and then by mouse, each control
clicked where the accessibility bus says it is drawn. Where a window fits the
work area at that scale, it has its own size; where it does not, it is drawn
smaller as a whole, its proportions kept.

usage: small_screen.py PROGRAM CATALOGUE WORK_AREA WIDTHxHEIGHT SCALE PANEL

It runs itself again on a virtual X display of that size (xvfb-run) with a
session bus of its own, starts a window manager, a dock panel PANEL pixels
high along the top edge and the accessibility bus there, and the program with
QT_SCALE_FACTOR=SCALE. CATALOGUE prints the puzzles (katalog_dump); WORK_AREA
prints the screen as Qt sees it (work_area), which must leave the panel out.
"""

import os
import subprocess
import sys

import pyatspi

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "accessibility"))

import games  # noqa: E402
import session  # noqa: E402
from session import OnScreen, Told, by_name, fail, read_until, text_of, within  # noqa: E402

try:
    import panel
except ImportError as missing:
    fail("%s (package python3-xlib)" % missing)

# Each window's client area at 1x, as the program has always drawn it.
OWN_SIZE = {"Mindora": (658, 648), "Izbor igara": (503, 529), "O maturskom": (479, 560),
            "Tobrik": (734, 648), "Asocijacije": (753, 693)}

# How far a fitted frame may stay from filling the work area in its tighter
# direction: the program sizes it before the window manager has told the
# frame's real width, and rounds.
FIT_SLACK = 40

problems = []


def problem(message):
    """A fault seen on arrival at a window; the run goes on, so that every
    window is seen, and fails at its end."""
    print("small_screen: " + message, file=sys.stderr)
    if message not in problems:
        problems.append(message)


def qt_offset_unscaled(available, area):
    """Whether Qt's available geometry starts where the work area does in
    the screen's own pixels, as Qt 6.11 reports it."""
    return available[:2] == area[:2]


def check_work_area(work_area_probe, screen, scale, height, panel_id):
    """The panel lies along the top edge and reserves its strip, and Qt's
    available geometry (in its own pixels, at the scale) is the work area
    without it."""
    width, screen_height = screen
    session.wait_for("the panel along the top edge", lambda: session.x_window(
        str(panel_id))[0] == (0, 0, width, height))
    without_panel = (0, height, width, screen_height - height)
    area = session.wait_for("the panel left out of the work area",
                            lambda: session.work_area() == without_panel and without_panel)
    printed = subprocess.run([work_area_probe], check=True, capture_output=True, text=True,
                             env=dict(os.environ, QT_QPA_PLATFORM="xcb")).stdout.split()
    whole, available = tuple(map(int, printed[:4])), tuple(map(int, printed[4:8]))
    seen = tuple(round(v * scale) for v in available)
    # Qt 6.11 gives the area's offset from the screen's corner unscaled; the
    # windows' frames are checked against the real work area below.
    if qt_offset_unscaled(available, area):
        seen = available[:2] + seen[2:]
    if any(abs(s - a) > 2 for s, a in zip(seen, area)) or available == whole:
        fail("Qt's available geometry %s (%s at %gx) is not the work area %s" % (
            text_of(available), text_of(seen), scale, text_of(area)))
    print("small_screen: work area %s; Qt's available geometry %s at %gx" % (
        text_of(area), text_of(available), scale))
    return area


def arrive(app, title, area, scale):
    """The window of that title as it shows: its frame within the work area,
    its size its own where that fits and else fitted, every control within
    its client area; it has the keyboard."""
    window = OnScreen(app, title, area)
    frame = window.frame()
    x, y, width, height = window.client
    left, right, top, bottom = window.extents
    own = tuple(round(v * scale) for v in OWN_SIZE[title])
    fits = own[0] + left + right <= area[2] and own[1] + top + bottom <= area[3]
    print("small_screen: %s: client %s, frame %s (the bus's pixels x %g)" % (
        title, text_of(window.client), text_of(frame), window.unit))
    if not within(frame, area, slack=0):
        problem("%s: frame %s lies outside the work area %s" % (
            title, text_of(frame), text_of(area)))
    if fits and (abs(width - own[0]) > 1 or abs(height - own[1]) > 1):
        problem("%s: client %dx%d, not its own %dx%d, which fits the work area" % (
            title, width, height, *own))
    if not fits:
        if abs(width / height - own[0] / own[1]) > 0.01 * own[0] / own[1]:
            problem("%s: client %dx%d has not the proportions of its own %dx%d" % (
                title, width, height, *own))
        if area[2] - frame[2] > FIT_SLACK and area[3] - frame[3] > FIT_SLACK:
            problem("%s: frame %s is smaller than the work area %s needs" % (
                title, text_of(frame), text_of(area)))
    # What a window too small for its content cuts is at its right and bottom
    # edges; the layout itself lets the start window's title picture begin
    # left of the window.
    for node in pyatspi.findAllDescendants(window.node, session.showing):
        cx, cy, cw, ch = rect = window.rect(node)
        if cx + cw > x + width + 1 or cy + ch > y + height + 1:
            problem("%s: %s %r at %s reaches beyond the client area %s" % (
                title, node.getRoleName(), node.name, text_of(rect), text_of(window.client)))
    read_until(title + " active", lambda: window.node.getState().contains(pyatspi.STATE_ACTIVE),
               True)
    return window


def button(window, name):
    return by_name(window.node, pyatspi.ROLE_PUSH_BUTTON, name, shown=True)


def by_keys(window, told, name):
    """Tab to the named button and press it with Enter."""
    games.tab_to(told, button(window, name))
    session.keys("Return")


def main():
    program, dump, work_area_probe, size, scale, height = sys.argv[1:7]
    screen = tuple(map(int, size.split("x")))
    scale = float(scale)
    puzzles = games.catalogue(dump)
    os.environ["QT_SCALE_FACTOR"] = "%g" % scale

    session.start_window_manager()
    kept, panel_id = panel.dock(int(height))
    area = check_work_area(work_area_probe, screen, scale, int(height), panel_id)
    session.start_accessibility_bus()
    told = Told()
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    mindora = session.start([program], env=env)
    app = session.application(mindora)

    # From the keyboard: About and back, the chooser, Tobrik to the end of a
    # round, Asocijacije to its final answer, back to the start window.
    start = arrive(app, "Mindora", area, scale)
    by_keys(start, told, "O maturskom")
    about = arrive(app, "O maturskom", area, scale)
    session.keys("alt+F4")
    read_until("About closed", lambda: session.showing(about.node), False)
    read_until("the start window active again",
               lambda: start.node.getState().contains(pyatspi.STATE_ACTIVE), True)
    by_keys(start, told, "Izbor igara")
    igre = arrive(app, "Izbor igara", area, scale)
    by_keys(igre, told, "Izaberi")
    tobrik = arrive(app, "Tobrik", area, scale)
    combination, rows = games.play_tobrik(tobrik, told, by_mouse=False)
    print("small_screen: Tobrik by keyboard: %s in %d rows" % (combination, rows))
    by_keys(tobrik, told, "Sledeća>")
    asoc = arrive(app, "Asocijacije", area, scale)
    final = games.play_asocijacije(asoc, told, puzzles, by_mouse=False)
    print("small_screen: Asocijacije by keyboard: %s" % final)
    by_keys(asoc, told, "Početna")

    # By mouse: every button that switches windows, both games to their end.
    start = arrive(app, "Mindora", area, scale)
    start.click(button(start, "Nova igra"))
    tobrik = arrive(app, "Tobrik", area, scale)
    combination, rows = games.play_tobrik(tobrik, told, by_mouse=True)
    print("small_screen: Tobrik by mouse: %s in %d rows" % (combination, rows))
    tobrik.click(button(tobrik, "Sledeća>"))
    asoc = arrive(app, "Asocijacije", area, scale)
    final = games.play_asocijacije(asoc, told, puzzles, by_mouse=True)
    print("small_screen: Asocijacije by mouse: %s" % final)
    asoc.click(button(asoc, "Početna"))
    start = arrive(app, "Mindora", area, scale)
    start.click(button(start, "Izbor igara"))
    igre = arrive(app, "Izbor igara", area, scale)
    choice = by_name(igre.node, pyatspi.ROLE_RADIO_BUTTON, "Asocijacije")
    igre.click(choice)
    read_until("Asocijacije chosen", lambda: choice.getState().contains(pyatspi.STATE_CHECKED),
               True)
    igre.click(button(igre, "Izaberi"))
    asoc = arrive(app, "Asocijacije", area, scale)
    asoc.click(button(asoc, "<Predhodna"))
    tobrik = arrive(app, "Tobrik", area, scale)
    tobrik.click(button(tobrik, "Početna"))
    start = arrive(app, "Mindora", area, scale)
    start.click(button(start, "O maturskom"))
    arrive(app, "O maturskom", area, scale)

    if mindora.poll() is not None:
        fail("the program ended during the games")
    kept.close()
    if problems:
        fail("%d faults on %s at %gx: %s" % (len(problems), size, scale, "; ".join(problems)))
    print("small_screen: %s at %gx with a %s-pixel panel: every window within the work area, "
          "both games played by keyboard and by mouse" % (size, scale, height))


if __name__ == "__main__":
    if len(sys.argv) != 7 or "x" not in sys.argv[4]:
        session.fail("usage: small_screen.py PROGRAM CATALOGUE WORK_AREA WIDTHxHEIGHT SCALE PANEL")
    session.run(main, {"xdotool": "xdotool", "xprop": "x11-utils", "xwininfo": "x11-utils",
                       "openbox": "openbox"}, screen=sys.argv[4])
