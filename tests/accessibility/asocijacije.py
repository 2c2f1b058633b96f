#!/usr/bin/python3
"""Plays Asocijacije on the real program over the AT-SPI bus, with no screen
reader: each control found by its accessible name and clicked where the bus
says it is, answers typed, and what the board shows read back from the bus;
then a fresh board played from the keyboard. A release whose Orca cannot
run still has the game played so.

usage: asocijacije.py PROGRAM CATALOGUE

It runs itself again on a virtual X display (xvfb-run) with a session bus of
its own (dbus-run-session), starts a window manager, the accessibility bus
and the program there. CATALOGUE is the program that prints the puzzles
(katalog_dump): the board is known by its first clue, as it is drawn at
random.
"""

import os
import sys

import pyatspi

import games
import session
from session import OnScreen, Told, by_name, fail, read_until


def main():
    program, dump = sys.argv[1], sys.argv[2]
    puzzles = games.catalogue(dump)
    session.start_window_manager()
    session.start_accessibility_bus()
    told = Told()
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    mindora = session.start([program], env=env)
    app = session.application(mindora)
    area = session.work_area()

    # To the game through the chooser, by mouse.
    start = OnScreen(app, "Mindora", area)
    start.click(by_name(start.node, pyatspi.ROLE_PUSH_BUTTON, "Izbor igara"))
    igre = OnScreen(app, "Izbor igara", area)
    choice = by_name(igre.node, pyatspi.ROLE_RADIO_BUTTON, "Asocijacije")
    igre.click(choice)
    read_until("Asocijacije chosen", lambda: choice.getState().contains(pyatspi.STATE_CHECKED),
               True)
    igre.click(by_name(igre.node, pyatspi.ROLE_PUSH_BUTTON, "Izaberi"))

    asoc = OnScreen(app, "Asocijacije", area)
    by_mouse = games.play_asocijacije(asoc, told, puzzles, by_mouse=True)
    asoc.click(by_name(asoc.node, pyatspi.ROLE_PUSH_BUTTON, "Ponovo"))
    by_keys = games.play_asocijacije(asoc, told, puzzles, by_mouse=False)

    if mindora.poll() is not None:
        fail("the program ended during the game")
    print("asocijacije: solved by mouse (%s) and by keyboard (%s)" % (by_mouse, by_keys))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        session.fail("usage: asocijacije.py PROGRAM CATALOGUE")
    session.run(main, {"xdotool": "xdotool", "xprop": "x11-utils", "xwininfo": "x11-utils",
                       "openbox": "openbox"})
