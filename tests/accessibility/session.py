"""The session the accessibility tests play the program in: a virtual X
display (xvfb-run) with a session bus of its own (dbus-run-session), the
accessibility bus on it, and every process started there ended with it.

A test script hands its main to run(): the script runs itself again inside
such a session, and main runs there. Failures are told under the script's
name.
"""

import ctypes
import os
import re
import shutil
import signal
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402
import pyatspi  # noqa: E402  (needs the Atspi version fixed first)

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
TIMEOUT = 30.0
TEST = os.path.splitext(os.path.basename(sys.argv[0]))[0]

# What every session needs, with the Debian package that has it.
SESSION_TOOLS = {"xvfb-run": "xvfb", "dbus-run-session": "dbus", BUS_LAUNCHER: "at-spi2-core"}

started = []


def fail(message):
    print(TEST + ": " + message, file=sys.stderr)
    sys.exit(1)


def start(command, env=None):
    # Each in a process group of its own, so that what it starts in turn (the
    # bus daemon, the registry) ends with it.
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


def stop_all():
    for process in reversed(started):
        stop(process)


def wait_for(what, probe, program=None):
    """What probe finds within the timeout; with program given, its end
    fails the wait at once."""
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        if program is not None and program.poll() is not None:
            fail("the program ended (status %d) waiting for %s" % (program.returncode, what))
        time.sleep(0.1)
    fail("no " + what + " within %d s" % TIMEOUT)


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True).stdout


def keys(*names, delay=50):
    xdotool("key", "--delay", str(delay), *map(bare_function_key, names))


FUNCTION_KEY = re.compile(r"(.*\+)?(F\d+)")
keycodes = {}


def bare_function_key(name):
    """The key name as xdotool must be given it for the key to come without
    modifiers of xdotool's own. xdotool (3.20160805) reaches a key's first
    level with the modifiers of the first entry its key type maps to that
    level, and xkeyboard-config 2.48 (Debian unstable; 2.42 did not) maps
    Alt to the first level of the function keys' type (CTRL+ALT): there "F1"
    came as Alt+F1, which no F1 shortcut takes. A key given by its keycode
    comes bare."""
    chord = FUNCTION_KEY.fullmatch(name)
    if not chord:
        return name
    if not keycodes:
        # Each keycode with the symbols of its levels, the first level first.
        keymap = subprocess.run(["xmodmap", "-pke"], check=True, capture_output=True, text=True)
        for line in keymap.stdout.splitlines():
            code, _, symbols = line.partition("=")
            if symbols.split():
                keycodes.setdefault(symbols.split()[0], code.split()[1])
    return (chord.group(1) or "") + keycodes.get(chord.group(2), chord.group(2))


def window_id(title):
    """The X window of that title, once it shows."""
    return wait_for("window titled " + title, lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title],
        capture_output=True, text=True).stdout.split())[0]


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


def application(program=None):
    """The program as the accessibility bus holds it."""
    def probe():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Mindora":
                return app
        return None

    return wait_for("Mindora on the accessibility bus", probe, program)


def start_window_manager():
    """A window manager, which gives each window the keyboard as it opens
    and frames it, as a desktop does."""
    start(["openbox", "--sm-disable"])
    wait_for("a window manager", lambda: "window id" in subprocess.run(
        ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True).stdout)


# --- What the bus shows ---

def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def focused(node):
    return node.getState().contains(pyatspi.STATE_FOCUSED)


def showing_window(app, title):
    """The program's window of that title, once it shows."""
    def probe():
        for window in app:
            if window is not None and window.name == title and showing(window):
                return window
        return None

    return wait_for("showing window " + title, probe)


def find(window, role, name, shown=None):
    """The control of that role and name; with shown given, only one that
    shows (True) or is hidden (False). None when there is none."""
    return pyatspi.findDescendant(window, lambda node: node.getRole() == role and
                                  node.name == name and (shown is None or showing(node) == shown))


def by_name(window, role, name, shown=None):
    found = find(window, role, name, shown)
    if found is None:
        fail("no %s%s named %r in %s" % (
            {None: "", True: "showing ", False: "hidden "}[shown], role, name, window.name))
    return found


def by_description(window, description):
    found = pyatspi.findDescendant(window, lambda node: node.description == description)
    if found is None:
        fail("nothing in %s is described as %r" % (window.name, description))
    return found


def names(window, descriptions):
    return [by_description(window, d).name for d in descriptions]


def read_until(what, read, expected):
    """The bus delivers changes after the key or click that caused them: wait
    for the expected reading, and report the last one when it never comes."""
    deadline = time.monotonic() + TIMEOUT
    value = read()
    while value != expected and time.monotonic() < deadline:
        time.sleep(0.1)
        value = read()
    if value != expected:
        fail("%s reads %r, expected %r" % (what, value, expected))
    return value


class Told:
    """What the program tells a screen reader without moving the focus, as
    a reader hears it: Qt 6.8 sends the text with an announcement event, Qt
    6.4 shows a notification holding it in a label. It counts each control
    that takes the focus as well. Listening starts before the program does,
    so that it is told of the listener from its start."""

    def __init__(self):
        self.texts = []
        self.looked = 0
        self.focus_moves = 0
        self.listener = Atspi.EventListener.new(self.heard)
        self.listener.register("object:announcement")
        self.listener.register("object:state-changed:showing")
        self.listener.register("object:state-changed:focused")

    def heard(self, event):
        if event.type == "object:announcement":
            self.texts.append(event.any_data)
        elif event.type == "object:state-changed:focused":
            self.focus_moves += event.detail1
        elif event.detail1 and event.source.get_role() == Atspi.Role.NOTIFICATION:
            notice = event.source
            self.texts.append(" ".join(notice.get_child_at_index(i).get_name()
                                       for i in range(notice.get_child_count())))

    def pump(self):
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def mark(self):
        """What was told so far is behind the player: starting looks at what
        comes after."""
        self.pump()
        self.looked = len(self.texts)

    def starting(self, prefix):
        """The first text told since the mark that starts with prefix; None
        before it is."""
        self.pump()
        return next((text for text in self.texts[self.looked:] if text.startswith(prefix)), None)

    def moves(self):
        self.pump()
        return self.focus_moves


# --- Where the bus says a control is, on the screen ---

def x_window(xid):
    """The client area of an X window on the screen, and its window
    manager's frame extents (left, right, top, bottom; None while it has
    none)."""
    info = subprocess.run(["xwininfo", "-id", xid], capture_output=True, text=True).stdout
    value = {key: int(re.search(r"%s:\s+(-?\d+)" % key, info).group(1))
             for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
    client = (value["Absolute upper-left X"], value["Absolute upper-left Y"], value["Width"],
              value["Height"])
    extents = subprocess.run(["xprop", "-id", xid, "_NET_FRAME_EXTENTS"],
                             capture_output=True, text=True).stdout
    found = re.search(r"= (\d+), (\d+), (\d+), (\d+)", extents)
    return client, tuple(map(int, found.groups())) if found else None


def work_area():
    """The screen without its panels, as the window manager tells it."""
    def probe():
        told = subprocess.run(["xprop", "-root", "_NET_WORKAREA"], capture_output=True, text=True)
        found = re.search(r"= (\d+), (\d+), (\d+), (\d+)", told.stdout)
        return tuple(map(int, found.groups())) if found else None

    return wait_for("the work area", probe)


def within(rect, area, slack=1):
    """Whether rect lies within area, both (x, y, width, height), give or
    take the slack of a rounding."""
    x, y, w, h = rect
    ax, ay, aw, ah = area
    return (x >= ax - slack and y >= ay - slack and x + w <= ax + aw + slack and
            y + h <= ay + ah + slack)


def text_of(rect):
    return "%d,%d %dx%d" % rect


class OnScreen:
    """A window of the program as both the bus and the X server show it,
    so that a control found on the bus can be clicked where it is drawn.
    Qt 6.4 gives the bus its extents in device-independent pixels, which a
    desktop's scale (QT_SCALE_FACTOR) makes smaller than the screen's;
    the scale that makes the window's extents on the bus those of its client
    area on the X server is the one taken for its controls. Clicks must land
    within the work area (the screen without its panels)."""

    def __init__(self, app, title, work_area):
        self.title = title
        self.node = showing_window(app, title)
        self.xid = window_id(title)
        self.work_area = work_area
        self.scale = float(os.environ.get("QT_SCALE_FACTOR", "1"))
        self.unit = None
        # The window manager frames the window, and Qt hears of its place,
        # after the window shows: both sides must agree before a click.
        wait_for("the bus and the X server to agree on where %s is" % title, self.settled)

    def settled(self):
        client, extents = x_window(self.xid)
        bus = self.node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        if extents is None:
            return False
        for unit in (self.scale, 1.0):
            if all(abs(b * unit - c) <= 2 for b, c in zip(bus, client)):
                self.unit = unit
                self.client, self.extents, self.bus = client, extents, bus
                return True
        return False

    def frame(self):
        left, right, top, bottom = self.extents
        x, y, w, h = self.client
        return (x - left, y - top, w + left + right, h + top + bottom)

    def rect(self, node):
        """Where the control is on the screen, in the screen's pixels."""
        x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return (round(self.client[0] + (x - self.bus[0]) * self.unit),
                round(self.client[1] + (y - self.bus[1]) * self.unit),
                round(w * self.unit), round(h * self.unit))

    def reachable(self, node):
        """Fails unless the control lies within its window and the work area."""
        rect = self.rect(node)
        if not within(rect, self.client):
            fail("%r in %s is at %s, outside its window's client area %s" % (
                node.name, self.title, text_of(rect), text_of(self.client)))
        if not within(rect, self.work_area):
            fail("%r in %s is at %s, outside the work area %s: no player can click it" % (
                node.name, self.title, text_of(rect), text_of(self.work_area)))
        return rect

    def click(self, node):
        """A click in the middle of the control, where the bus says it is."""
        x, y, w, h = self.reachable(node)
        xdotool("mousemove", str(x + w // 2), str(y + h // 2), "click", "1")


def inside():
    """Whether this is the run inside the session."""
    return os.environ.get(TEST.upper() + "_INNER") == "1"


def run(main, tools, screen="1280x1024"):
    """Runs main inside a session of its own and exits with its status.
    tools maps what the script itself needs to its Debian package; screen is
    the virtual display's size."""
    if inside():
        try:
            main()
        finally:
            stop_all()
        sys.exit(0)
    for tool, package in {**SESSION_TOOLS, **tools}.items():
        if not shutil.which(tool) and not os.path.exists(tool):
            fail("%s is missing (package %s)" % (tool, package))
    sys.exit(run_inside(screen))


def run_inside(screen):
    """Runs the script again on a virtual X display with a session bus of its
    own, and collects every process left over: orphans of the session (the
    virtual X server, the buses, the registry) are reparented here, and ended
    and reaped once xvfb-run returns."""
    PR_SET_CHILD_SUBREAPER = 36
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1)
    env = dict(os.environ, **{TEST.upper() + "_INNER": "1"})
    code = subprocess.run(
        # -noreset: the bus launcher's short X connection must not leave the
        # server resetting, and refusing clients, just as the game connects.
        ["xvfb-run", "-a", "-s", "-screen 0 %sx24 -noreset" % screen, "dbus-run-session", "--",
         sys.executable, os.path.abspath(sys.argv[0]), *sys.argv[1:]], env=env).returncode
    deadline = time.monotonic() + 10
    while left := children():
        for pid in left:
            os.kill(pid, signal.SIGTERM if time.monotonic() < deadline else signal.SIGKILL)
        time.sleep(0.2)
        reap()
    reap()
    return code


def children():
    """This process's children, the ended but unreaped left out."""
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
