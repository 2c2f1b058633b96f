#!/usr/bin/python3
"""Presses each start window button through the AT-SPI bus before the start
window's first frame, as an assistive tool can while a window manager holds
the window unmapped (on another workspace, or minimised): the program must
carry the press out, and show the window it opens.

usage: early_press.py PROGRAM

It runs itself again on a virtual X display (xvfb-run) with a session bus of
its own (dbus-run-session). There it takes the window manager's place on the
root window and never maps a window, so the start window is never exposed.
"""

import ctypes
import os
import subprocess
import sys
import time

from gi.repository import GLib
import pyatspi

import session
from session import fail, wait_for

SUBSTRUCTURE_REDIRECT_MASK = 1 << 20

# Button caption, and the windows that show once it is pressed.
PRESSES = [
    ("Nova igra", {"Tobrik"}),
    ("Izbor igara", {"Izbor igara"}),
    ("O maturskom", {"Mindora", "O maturskom"}),
]

def hold_windows_unmapped():
    """Selects SubstructureRedirect on the root window, as a window manager
    does, and never answers a map request. The connection stays open as long
    as this process lives."""
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    display = xlib.XOpenDisplay(None)
    if not display:
        fail("cannot open the X display")
    xlib.XSelectInput(display, xlib.XDefaultRootWindow(display), SUBSTRUCTURE_REDIRECT_MASK)
    xlib.XSync(display, 0)
    return display


def showing_frames(app):
    """The titles of the program's windows that show; None once it is gone."""
    try:
        return {window.name for window in app
                if window is not None and window.getState().contains(pyatspi.STATE_SHOWING)}
    except GLib.GError:
        return None


def mapped(title):
    """Whether an X window of that title is viewable."""
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
    for line in tree.splitlines():
        if '"%s":' % title in line:
            window = line.split()[0]
            info = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True)
            if "IsViewable" in info.stdout:
                return True
    return False


def press_early(program, caption, expected):
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    mindora = session.start([program], env=env)
    app = session.application(mindora)
    wait_for("showing start window", lambda: "Mindora" in (showing_frames(app) or ()), mindora)
    if mapped("Mindora"):
        fail("the start window was mapped: the press would not come before its first frame")
    start_window = [w for w in app if w is not None and w.name == "Mindora"][0]
    button = pyatspi.findDescendant(
        start_window,
        lambda node: node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == caption)
    if button is None:
        fail("no button %r on the start window" % caption)
    action = button.queryAction()
    if action.getName(0) != "Press":
        fail("the first action of %r is %r, not Press" % (caption, action.getName(0)))
    action.doAction(0)

    wait_for("windows %s showing after %r" % (sorted(expected), caption),
             lambda: showing_frames(app) == expected, mindora)
    time.sleep(0.5)
    if mindora.poll() is not None:
        fail("the program ended (status %d) after %r" % (mindora.returncode, caption))
    if showing_frames(app) != expected:
        fail("after %r the windows showing are %s" % (caption, sorted(showing_frames(app))))
    print("early_press: %r pressed before the first frame; showing: %s" %
          (caption, ", ".join(sorted(expected))))
    session.stop(mindora)


def main():
    program = sys.argv[1]
    session.start_accessibility_bus()
    hold_windows_unmapped()
    for caption, expected in PRESSES:
        press_early(program, caption, expected)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        fail("usage: early_press.py PROGRAM")
    session.run(main, {"xwininfo": "x11-utils"})
