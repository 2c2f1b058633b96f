#!/usr/bin/python3
"""A desktop's top panel on an X server: a dock window along the top edge
that reserves its height (_NET_WM_WINDOW_TYPE_DOCK, _NET_WM_STRUT_PARTIAL),
as GNOME's top bar does. A window manager then leaves it out of the work
area, and Qt out of a screen's available geometry.

usage: panel.py HEIGHT   (docks a panel on $DISPLAY until it is ended)
"""

import signal
import sys

from Xlib import X, Xatom, Xutil, display

# The panel's own grey, so that screenshots show where it is.
GREY = 0x3C3C3C


def dock(height):
    """Docks the panel; it stays as long as the returned connection is open.
    Returns that connection and the panel's window id."""
    server = display.Display()
    screen = server.screen()
    width = screen.width_in_pixels
    panel = screen.root.create_window(0, 0, width, height, 0, screen.root_depth, X.InputOutput,
                                      X.CopyFromParent, background_pixel=GREY)
    atom = server.intern_atom
    panel.change_property(atom("_NET_WM_WINDOW_TYPE"), Xatom.ATOM, 32,
                          [atom("_NET_WM_WINDOW_TYPE_DOCK")])
    # Left, right, top, bottom, then the start and end of each edge's strip:
    # the top one spans the whole width.
    panel.change_property(atom("_NET_WM_STRUT_PARTIAL"), Xatom.CARDINAL, 32,
                          [0, 0, height, 0, 0, 0, 0, 0, 0, width - 1, 0, 0])
    panel.change_property(atom("_NET_WM_STRUT"), Xatom.CARDINAL, 32, [0, 0, height, 0])
    # Its place is its own: else the window manager places it as it places
    # any window, in the middle of the screen.
    panel.set_wm_normal_hints(flags=Xutil.USPosition | Xutil.PPosition | Xutil.PMinSize |
                              Xutil.PMaxSize, x=0, y=0, min_width=width, min_height=height,
                              max_width=width, max_height=height)
    panel.map()
    server.sync()
    return server, panel.id


if __name__ == "__main__":
    if len(sys.argv) != 2 or not sys.argv[1].isdigit():
        sys.exit("usage: panel.py HEIGHT")
    kept = dock(int(sys.argv[1]))[0]
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    signal.pause()
