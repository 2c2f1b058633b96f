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
import signal
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Gio, GLib  # noqa: E402
import pyatspi  # noqa: E402  (needs the Atspi version fixed first)

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
TIMEOUT = 30.0
SUBSTRUCTURE_REDIRECT_MASK = 1 << 20

# Button caption, and the windows that show once it is pressed.
PRESSES = [
    ("Nova igra", {"Tobrik"}),
    ("Izbor igara", {"Izbor igara"}),
    ("O maturskom", {"Mindora", "O maturskom"}),
]

started = []


def fail(message):
    print("early_press: " + message, file=sys.stderr)
    sys.exit(1)


def start(command, env=None):
    # Each in a process group of its own, so that what it starts in turn ends with it.
    process = subprocess.Popen(command, env=env, start_new_session=True)
    started.append(process)
    return process


def stop(process):
    if process.poll() is None:
        os.killpg(process.pid, signal.SIGTERM)
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()


def wait_for(what, probe, program=None):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        if program is not None and program.poll() is not None:
            fail("the program ended (status %d) waiting for %s" % (program.returncode, what))
        time.sleep(0.1)
    fail("no " + what + " within %d s" % TIMEOUT)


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
    mindora = start([program], env=env)

    def application():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Mindora":
                return app
        return None

    app = wait_for("Mindora on the accessibility bus", application, mindora)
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
    stop(mindora)


def main():
    program = sys.argv[1]
    start([BUS_LAUNCHER, "--launch-immediately"])
    session = Gio.bus_get_sync(Gio.BusType.SESSION)

    def bus_launched():
        reply = session.call_sync(
            "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
            "NameHasOwner", GLib.Variant("(s)", ("org.a11y.Bus",)), None,
            Gio.DBusCallFlags.NONE, -1, None)
        return reply.unpack()[0]

    wait_for("accessibility bus", bus_launched)
    hold_windows_unmapped()
    for caption, expected in PRESSES:
        press_early(program, caption, expected)


def outer():
    for tool in ("xvfb-run", "dbus-run-session", "xwininfo", BUS_LAUNCHER):
        if not os.path.exists(tool) and subprocess.run(
                ["sh", "-c", "command -v " + tool], capture_output=True).returncode:
            fail(tool + " is missing (packages xvfb, dbus, x11-utils, at-spi2-core)")
    # Orphans of the session (the buses, the registry) are reparented here,
    # and ended and reaped once xvfb-run returns.
    PR_SET_CHILD_SUBREAPER = 36
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1)
    env = dict(os.environ, EARLY_PRESS_INNER="1")
    code = subprocess.run(
        ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24 -noreset", "dbus-run-session", "--",
         sys.executable, os.path.abspath(__file__), *sys.argv[1:]], env=env).returncode
    deadline = time.monotonic() + 10
    while left := children():
        for pid in left:
            os.kill(pid, signal.SIGTERM if time.monotonic() < deadline else signal.SIGKILL)
        time.sleep(0.2)
        reap()
    reap()
    return code


def children():
    me = str(os.getpid())
    found = []
    for entry in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open("/proc/%s/stat" % entry) as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if fields[1] == me and fields[0] != "Z":
            found.append(int(entry))
    return found


def reap():
    try:
        while os.waitpid(-1, os.WNOHANG)[0]:
            pass
    except ChildProcessError:
        pass


if __name__ == "__main__":
    if len(sys.argv) != 2:
        fail("usage: early_press.py PROGRAM")
    if os.environ.get("EARLY_PRESS_INNER") != "1":
        sys.exit(outer())
    try:
        main()
    finally:
        for process in reversed(started):
            stop(process)
