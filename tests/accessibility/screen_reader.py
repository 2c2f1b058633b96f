#!/usr/bin/python3
"""Plays Tobrik on the real program as a blind player does: keys in, names
out, the names read over the AT-SPI bus that screen readers listen to.

usage: screen_reader.py PROGRAM [--dump]

It runs itself again on a virtual X display (xvfb-run) with a session bus of
its own (dbus-run-session), starts the accessibility bus and the program
there, and ends everything it started. --dump prints the Tobrik window's tree
as a screen reader sees it.
"""

import os
import sys
import time

import pyatspi

import session
from session import Told, by_description, by_name, fail, names, read_until, showing, wait_for


def focus_window(title):
    """Gives the keyboard to the program's window of that title (there is no
    window manager on the virtual display to do it)."""
    window = session.window_id(title)
    session.xdotool("windowfocus", "--sync", window)
    return window


def dump(node, depth=0):
    states = node.getState()
    marks = [m for m, s in (("showing", pyatspi.STATE_SHOWING),
                            ("focused", pyatspi.STATE_FOCUSED)) if states.contains(s)]
    line = "%s%s %r" % ("  " * depth, node.getRoleName(), node.name)
    if node.description:
        line += " (%s)" % node.description
    if marks:
        line += " [" + ", ".join(marks) + "]"
    print(line)
    for child in node:
        if child is not None:
            dump(child, depth + 1)


def main():
    if len(sys.argv) < 2:
        fail("usage: screen_reader.py PROGRAM [--dump]")
    program = sys.argv[1]
    show_tree = "--dump" in sys.argv[2:]

    session.start_accessibility_bus()
    told = Told()

    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    mindora = session.start([program], env=env)
    app = session.application()

    # From the start window to a fresh Tobrik round, by Enter on "Nova igra".
    session.showing_window(app, "Mindora")
    focus_window("Mindora")
    session.keys("Return")
    tobrik = session.showing_window(app, "Tobrik")
    focus_window("Tobrik")
    wait_for("a fresh round told", lambda: told.starting("nova igra"))
    row = ["red 1, polje %d" % k for k in range(1, 5)]
    pegs = ["red 1, klin %d" % k for k in range(1, 5)]
    solution = ["rešenje, polje %d" % k for k in range(1, 5)]
    read_until("row 1", lambda: names(tobrik, row), ["prazno"] * 4)
    read_until("the solution", lambda: names(tobrik, solution), ["skriveno"] * 4)

    # A pick by key, then a full row: PROVERI takes the focus, named by the row.
    session.keys("1")
    read_until("cell 1 of row 1", lambda: by_description(tobrik, row[0]).name, "tobrik")
    session.keys("2", "3", "4")
    read_until("row 1", lambda: names(tobrik, row), ["tobrik", "tref", "pik", "herc"])
    proveri = by_name(tobrik, pyatspi.ROLE_PUSH_BUTTON, "PROVERI: tobrik, tref, pik, herc")
    read_until("PROVERI focused", lambda: proveri.getState().contains(pyatspi.STATE_FOCUSED),
               True)

    # The check: the window tells the result, and the pegs say the same.
    session.keys("Return")
    result = wait_for("a result told", lambda: told.starting("red 1:"))
    parts = result[len("red 1: "):].split(", ")
    correct = int(parts[0].split()[0])
    partial = int(parts[1].split()[0])
    expected = ["tačno"] * correct + ["delimično"] * partial
    expected += ["nepoznato"] * (4 - len(expected))
    read_until("the pegs of row 1", lambda: names(tobrik, pegs), expected)
    if showing(proveri):
        fail("PROVERI still shows after the check")

    # A stray Enter and Space: the round stays.
    session.keys("Return", "space")
    time.sleep(0.5)
    read_until("row 1 after stray keys", lambda: names(tobrik, row),
               ["tobrik", "tref", "pik", "herc"])
    read_until("the pegs after stray keys", lambda: names(tobrik, pegs), expected)

    # "Rešenje" pressed as a screen reader presses it; the tiles name the
    # combination and the window tells it.
    resenje = by_name(tobrik, pyatspi.ROLE_PUSH_BUTTON, "Rešenje")
    resenje.queryAction().doAction(0)
    shown = wait_for("the combination told", lambda: told.starting("rešenje: "))
    read_until("the solution tiles", lambda: ", ".join(names(tobrik, solution)),
               shown[len("rešenje: "):])

    # The templates carry names but never show.
    for template in ("nepoznato", "tačno", "delimično"):
        for node in pyatspi.findAllDescendants(tobrik, lambda n, t=template: n.name == t):
            if not node.description and showing(node):
                fail("the template %r shows" % template)

    if show_tree:
        dump(tobrik)
    if mindora.poll() is not None:
        fail("the program ended during the game")
    print("screen_reader: row %s read as %s; the result %r; the solution %r" %
          (", ".join(names(tobrik, row)), ", ".join(names(tobrik, pegs)), result, shown))


if __name__ == "__main__":
    session.run(main, {"xdotool": "xdotool"})
