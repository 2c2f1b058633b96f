#!/usr/bin/python3
"""Plays Tobrik on the real program as a blind player does: keys in, names
out, the names read over the AT-SPI bus that screen readers listen to.

usage: screen_reader.py PROGRAM [--dump]

It runs itself again on a virtual X display (xvfb-run) with a session bus of
its own (dbus-run-session), starts the accessibility bus and the program
there, and ends everything it started. --dump prints the Tobrik window's tree
as a screen reader sees it.
"""

import ctypes
import errno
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

started = []


def fail(message):
    print("screen_reader: " + message, file=sys.stderr)
    sys.exit(1)


def start(command, env=None):
    # Each in a process group of its own, so that what it starts in turn (the
    # bus daemon, the registry) ends with it.
    process = subprocess.Popen(command, env=env, start_new_session=True)
    started.append(process)
    return process


def stop_all():
    for process in reversed(started):
        if process.poll() is None:
            os.killpg(process.pid, signal.SIGTERM)
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()


def wait_for(what, probe):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.1)
    fail("no " + what + " within %d s" % TIMEOUT)


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True).stdout


def focus_window(title):
    """Gives the keyboard to the program's window of that title (there is no
    window manager on the virtual display to do it)."""
    window = wait_for(
        "window titled " + title,
        lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title],
            capture_output=True,
            text=True,
        ).stdout.split(),
    )[0]
    xdotool("windowfocus", "--sync", window)
    return window


def keys(*names):
    xdotool("key", "--delay", "50", *names)


def application():
    def probe():
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "Mindora":
                return app
        return None

    return wait_for("Mindora on the accessibility bus", probe)


def frame(app, title):
    def probe():
        for window in app:
            if window is not None and window.name == title and showing(window):
                return window
        return None

    return wait_for("showing window " + title, probe)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def by_description(window, description):
    found = pyatspi.findDescendant(window, lambda node: node.description == description)
    if found is None:
        fail("nothing in %s is described as %r" % (window.name, description))
    return found


def by_name(window, role, name):
    found = pyatspi.findDescendant(
        window, lambda node: node.getRole() == role and node.name == name
    )
    if found is None:
        fail("no %s named %r in %s" % (role, name, window.name))
    return found


def read_until(what, read, expected):
    """The bus delivers changes after the key that caused them: wait for the
    expected reading, and report the last one when it never comes."""
    deadline = time.monotonic() + TIMEOUT
    value = read()
    while value != expected and time.monotonic() < deadline:
        time.sleep(0.1)
        value = read()
    if value != expected:
        fail("%s reads %r, expected %r" % (what, value, expected))
    return value


def told(window, prefix):
    """The announcement starting with prefix, as the window's notifications
    hold it; None before it is made."""
    found = pyatspi.findDescendant(
        window, lambda node: node.getRole() == pyatspi.ROLE_NOTIFICATION
        and node.name.startswith(prefix))
    return found.name if found is not None else None


def names(window, descriptions):
    return [by_description(window, d).name for d in descriptions]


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


def start_accessibility_bus():
    """The accessibility bus of this session; it starts the registry itself.
    Asked without activation, so that the bus of the launcher started here
    is the only one."""
    start([BUS_LAUNCHER, "--launch-immediately"])
    session = Gio.bus_get_sync(Gio.BusType.SESSION)

    def bus_launched():
        reply = session.call_sync(
            "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
            "NameHasOwner", GLib.Variant("(s)", ("org.a11y.Bus",)), None,
            Gio.DBusCallFlags.NONE, -1, None)
        return reply.unpack()[0]

    wait_for("accessibility bus", bus_launched)


def main():
    if len(sys.argv) < 2:
        fail("usage: screen_reader.py PROGRAM [--dump]")
    program = sys.argv[1]
    show_tree = "--dump" in sys.argv[2:]

    start_accessibility_bus()

    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    mindora = start([program], env=env)
    app = application()

    # From the start window to a fresh Tobrik round, by Enter on "Nova igra".
    frame(app, "Mindora")
    focus_window("Mindora")
    keys("Return")
    tobrik = frame(app, "Tobrik")
    focus_window("Tobrik")
    wait_for("a fresh round told", lambda: told(tobrik, "nova igra"))
    row = ["red 1, polje %d" % k for k in range(1, 5)]
    pegs = ["red 1, klin %d" % k for k in range(1, 5)]
    solution = ["rešenje, polje %d" % k for k in range(1, 5)]
    read_until("row 1", lambda: names(tobrik, row), ["prazno"] * 4)
    read_until("the solution", lambda: names(tobrik, solution), ["skriveno"] * 4)

    # A pick by key, then a full row: PROVERI takes the focus.
    keys("1")
    read_until("cell 1 of row 1", lambda: by_description(tobrik, row[0]).name, "tobrik")
    keys("2", "3", "4")
    read_until("row 1", lambda: names(tobrik, row), ["tobrik", "tref", "pik", "herc"])
    proveri = by_name(tobrik, pyatspi.ROLE_PUSH_BUTTON, "PROVERI")
    read_until("PROVERI focused", lambda: proveri.getState().contains(pyatspi.STATE_FOCUSED),
               True)

    # The check: the window tells the result, and the pegs say the same.
    keys("Return")
    result = wait_for("a result told", lambda: told(tobrik, "red 1:"))
    parts = result[len("red 1: "):].split(", ")
    correct = int(parts[0].split()[0])
    partial = int(parts[1].split()[0])
    expected = ["tačno"] * correct + ["delimično"] * partial
    expected += ["nepoznato"] * (4 - len(expected))
    read_until("the pegs of row 1", lambda: names(tobrik, pegs), expected)
    if showing(proveri):
        fail("PROVERI still shows after the check")

    # A stray Enter and Space: the round stays.
    keys("Return", "space")
    time.sleep(0.5)
    read_until("row 1 after stray keys", lambda: names(tobrik, row),
               ["tobrik", "tref", "pik", "herc"])
    read_until("the pegs after stray keys", lambda: names(tobrik, pegs), expected)

    # "Rešenje" pressed as a screen reader presses it; the tiles name the
    # combination and the window tells it.
    resenje = by_name(tobrik, pyatspi.ROLE_PUSH_BUTTON, "Rešenje")
    resenje.queryAction().doAction(0)
    shown = wait_for("the combination told", lambda: told(tobrik, "rešenje: "))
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


def children():
    me = str(os.getpid())
    found = []
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open("/proc/%s/stat" % entry) as stat:
                    fields = stat.read().rsplit(")", 1)[1].split()
            except OSError:
                continue
            if fields[1] == me and fields[0] != "Z":
                found.append(int(entry))
    return found


def outer():
    """Runs the game in a display and session of its own."""
    for tool in ("xvfb-run", "dbus-run-session", "xdotool", BUS_LAUNCHER):
        if not os.path.exists(tool) and subprocess.run(
                ["sh", "-c", "command -v " + tool], capture_output=True).returncode:
            fail(tool + " is missing (packages xvfb, dbus, xdotool, at-spi2-core)")
    return outer_run(os.path.abspath(__file__), "SCREEN_READER_INNER")


def outer_run(script, inner):
    """Runs the script again on a virtual X display with a session bus of its
    own, the variable inner set to 1, and collects every process left over:
    the virtual X server, the buses and the registry end with it, and none is
    left behind unreaped."""
    PR_SET_CHILD_SUBREAPER = 36
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1)
    env = dict(os.environ, **{inner: "1"})
    code = subprocess.run(
        # -noreset: the bus launcher's short X connection must not leave the
        # server resetting, and refusing clients, just as the game connects.
        ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24 -noreset", "dbus-run-session", "--",
         sys.executable, script, *sys.argv[1:]], env=env).returncode
    deadline = time.monotonic() + 10
    while True:
        left = children()
        if not left:
            break
        for pid in left:
            os.kill(pid, signal.SIGTERM if time.monotonic() < deadline else signal.SIGKILL)
        time.sleep(0.2)
        reap()
    reap()
    return code


def reap():
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except OSError as error:
            if error.errno == errno.ECHILD:
                return
            raise
        if pid == 0:
            return


if __name__ == "__main__":
    if os.environ.get("SCREEN_READER_INNER") != "1":
        sys.exit(outer())
    try:
        main()
    finally:
        stop_all()
