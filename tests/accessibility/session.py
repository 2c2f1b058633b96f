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
from gi.repository import Gio, GLib  # noqa: E402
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


def inside():
    """Whether this is the run inside the session."""
    return os.environ.get(TEST.upper() + "_INNER") == "1"


def run(main, tools):
    """Runs main inside a session of its own and exits with its status.
    tools maps what the script itself needs to its Debian package."""
    if inside():
        try:
            main()
        finally:
            stop_all()
        sys.exit(0)
    for tool, package in {**SESSION_TOOLS, **tools}.items():
        if not shutil.which(tool) and not os.path.exists(tool):
            fail("%s is missing (package %s)" % (tool, package))
    sys.exit(run_inside())


def run_inside():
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
        ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24 -noreset", "dbus-run-session", "--",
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
