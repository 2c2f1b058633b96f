#!/usr/bin/env python3
"""Startup time, memory and idle CPU of mindora beside two others.

The floor is the least Qt Widgets program that puts up a window of the
start window's size. The plain program (bench/startup/plain_start.cpp)
puts up the start window itself, the same controls, captions, fonts,
sizes and colours, written the plain way, with its title picture made in
memory: what the start window costs any Qt program, and so what mindora's
first frame is held against. All three run on a private Xvfb, launched in
turns; all figures are taken from outside the programs:

- startup: from just before the launch until the X server reports the
  first top-level window mapped. The driver listens on the root window
  for SubstructureNotify through Xlib (ctypes) and blocks in select() on
  the connection, so the MapNotify is stamped within microseconds of the
  server sending it, with no polling interval.
- first frame: until the first drawing into that window, reported by the
  X DAMAGE extension on every top-level window from its creation on: a
  window that is mapped first and drawn later does not look faster here.
- memory: from /proc/PID/smaps_rollup once the window is up and a settle
  time has passed (the first paint done): anonymous memory, which is what
  the program costs the machine, and beside it the resident set (RSS),
  which also counts the clean pages of the program's own file, read from
  the page cache and dropped at no cost, and PSS, which shares those
  pages among the processes that map them.
- idle CPU: utime + stime from /proc/PID/stat, in clock ticks, over two
  seconds with no input.

Every launch is timed. Memory and idle CPU, which barely vary, are taken in
the first 15 rounds only: the three seconds they hold each launch are then
spent on more timed launches, whose medians a busy machine sways less.

Then one instrumented launch (bench/startup/mindora_phases, the program's
start reporting the end of each step on the clock the launch is stamped
with) shows where the time to the first frame goes.

Timing on a machine that other programs keep busy measures them too: the
load averages are printed before and after, and the processor time of each
step beside its wall time.

All run with a session bus of their own, as on a desktop.

It needs Xvfb (xvfb), dbus-daemon (dbus-daemon), libX11 (libx11-6) and
libXdamage (libxdamage1), and says which are missing before it starts
anything. Whatever ends it (an error, Ctrl-C, SIGTERM or SIGHUP), the X
servers, buses and programs it started end with it.

With --scale, all three run at each of the given scales (QT_SCALE_FACTOR, as a
desktop's fractional scaling sets the device pixel ratio), on a screen that
many times 1280 x 1024 pixels, and the ratios at every scale are summed up
at the end.

With --screen WxH, the screen is that size at every scale: a small laptop's,
where the start window does not fit and is drawn smaller. The plain program
then still draws the start window at its full size, so mindora's first frame
is held against the floor's at that screen instead.

usage: bench/startup.py BUILD_DIR [--rounds N] [--scale S ...] [--screen WxH]
"""

import argparse
import contextlib
import ctypes
import ctypes.util
import itertools
import os
import random
import select
import shutil
import signal
import statistics
import subprocess
import sys
import time

CREATE_NOTIFY = 16
MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
DAMAGE_REPORT_NON_EMPTY = 3
ALL_PLANES = 0xFFFFFFFF
Z_PIXMAP = 2
SETTLE_SECONDS = 1.0
IDLE_SECONDS = 2.0
# Between timed launches, so that the X server is done with the last one.
PAUSE_SECONDS = 0.3
MEASURED_ROUNDS = 15
MAP_TIMEOUT_SECONDS = 20.0
# mindora's first frame beside the plain program's, at most.
FIRST_FRAME_LIMIT = 1.05
# mindora's first frame beside the floor's on a screen too small for the
# start window, at most.
FITTED_FRAME_LIMIT = 1.10
# mindora's anonymous memory beside the floor's at any scale, at most, as a
# ratio to the same at 1 x: a scale costs mindora what it costs the floor.
# Its 1 x ratio is not judged: it builds five windows where the floor builds
# one.
SCALE_MEMORY_LIMIT = 1.05
# Resamplings of the launches for the first frame's ratio's interval.
RESAMPLES = 2000


class XMapEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("event", ctypes.c_ulong),
        ("window", ctypes.c_ulong),
        ("override_redirect", ctypes.c_int),
    ]


class XCreateWindowEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("parent", ctypes.c_ulong),
        ("window", ctypes.c_ulong),
    ]


class XDamageNotifyEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("drawable", ctypes.c_ulong),
    ]


class XImage(ctypes.Structure):
    _fields_ = [
        ("width", ctypes.c_int),
        ("height", ctypes.c_int),
        ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int),
        ("data", ctypes.c_void_p),
        ("byte_order", ctypes.c_int),
        ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int),
        ("bitmap_pad", ctypes.c_int),
        ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int),
        ("bits_per_pixel", ctypes.c_int),
    ]


class XEvent(ctypes.Union):
    _fields_ = [
        ("type", ctypes.c_int),
        ("xmap", XMapEvent),
        ("xcreatewindow", XCreateWindowEvent),
        ("xdamage", XDamageNotifyEvent),
        ("pad", ctypes.c_long * 24),
    ]


# Xlib's default error handler ends the process. A window may be gone, or be
# an input-only window that DAMAGE refuses, by the time we watch it; such an
# error only means that there is nothing to watch.
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
ignore_error = ERROR_HANDLER(lambda display, error: 0)


# What the benchmark needs beyond the build, with the Debian package that has it.
COMMANDS = {"Xvfb": "xvfb", "dbus-daemon": "dbus-daemon"}
LIBRARIES = {"X11": ("libX11.so.6", "libx11-6"), "Xdamage": ("libXdamage.so.1", "libxdamage1")}


def library(name):
    return ctypes.CDLL(ctypes.util.find_library(name) or LIBRARIES[name][0])


def missing_requirements():
    """The commands and libraries of COMMANDS and LIBRARIES that are not
    there, each with its package."""
    missing = [f"{command} ({package})" for command, package in COMMANDS.items()
               if not shutil.which(command)]
    for name, (soname, package) in LIBRARIES.items():
        try:
            library(name)
        except OSError:
            missing.append(f"{soname} ({package})")
    return missing


def load_xlib():
    xlib = library("X11")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    xlib.XConnectionNumber.argtypes = [ctypes.c_void_p]
    xlib.XPending.argtypes = [ctypes.c_void_p]
    xlib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
    xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    xlib.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_void_p] * 7
    xlib.XGetImage.restype = ctypes.POINTER(XImage)
    xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                               ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    xlib.XSetErrorHandler.restype = ctypes.c_void_p
    xlib.XSetErrorHandler.argtypes = [ERROR_HANDLER]
    damage = library("Xdamage")
    damage.XDamageQueryExtension.argtypes = [
        ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
    damage.XDamageCreate.restype = ctypes.c_ulong
    damage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
    return xlib, damage


# Every process the benchmark starts, ended by end_started() on every way out.
started = []


def spawn(command, **options):
    process = subprocess.Popen(command, **options)
    started.append(process)
    return process


def end(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
    if process in started:
        started.remove(process)


def end_started():
    # The last started first: the programs before their X server and bus.
    for process in reversed(list(started)):
        end(process)


def start_xvfb(scale, size=None):
    """A private X server of size (width, height), or as big as a
    1280 x 1024 desktop at that scale; returns (process, display name)."""
    read_end, write_end = os.pipe()
    width, height = size or (round(1280 * scale), round(1024 * scale))
    screen = f"{width}x{height}x24"
    server = spawn(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen, "-nolisten", "tcp"],
        pass_fds=[write_end],
        stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL,
    )
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            sys.exit("Xvfb did not start")
        number += chunk
    os.close(read_end)
    return server, ":" + number.decode().strip()


def start_session_bus():
    """A private D-Bus session bus, as a desktop session has one; returns
    (process, address). Without one, Qt has libdbus start dbus-launch on
    every launch to look for a bus, which costs time a desktop does not."""
    read_end, write_end = os.pipe()
    bus = spawn(
        ["dbus-daemon", "--session", "--nofork", "--print-address=" + str(write_end)],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    address = b""
    while not address.endswith(b"\n"):
        chunk = os.read(read_end, 256)
        if not chunk:
            sys.exit("dbus-daemon did not start")
        address += chunk
    os.close(read_end)
    return bus, address.decode().strip()


class MapWatcher:
    """Reports when the X server maps a top-level window, and when it is
    first drawn into."""

    def __init__(self, display):
        self.xlib, self.damage = load_xlib()
        self.xlib.XSetErrorHandler(ignore_error)
        self.dpy = self.xlib.XOpenDisplay(display.encode())
        if not self.dpy:
            sys.exit("cannot open display " + display)
        event_base, error_base = ctypes.c_int(), ctypes.c_int()
        if not self.damage.XDamageQueryExtension(self.dpy, ctypes.byref(event_base),
                                                 ctypes.byref(error_base)):
            sys.exit("the X server has no DAMAGE extension")
        self.damage_notify = event_base.value
        root = self.xlib.XDefaultRootWindow(self.dpy)
        self.xlib.XSelectInput(self.dpy, root, SUBSTRUCTURE_NOTIFY_MASK)
        self.xlib.XSync(self.dpy, 0)
        self.fd = self.xlib.XConnectionNumber(self.dpy)

    def drain(self):
        self.xlib.XSync(self.dpy, 0)
        event = XEvent()
        while self.xlib.XPending(self.dpy):
            self.xlib.XNextEvent(self.dpy, ctypes.byref(event))

    def wait_for_window(self, deadline):
        """perf_counter() at the first MapNotify of a managed window and at
        the first drawing into it; None for what did not come in time."""
        event = XEvent()
        mapped = None
        while True:
            while self.xlib.XPending(self.dpy):
                self.xlib.XNextEvent(self.dpy, ctypes.byref(event))
                now = time.perf_counter()
                if event.type == CREATE_NOTIFY:
                    # Watched from its creation, so that no drawing is missed.
                    self.damage.XDamageCreate(self.dpy, event.xcreatewindow.window,
                                              DAMAGE_REPORT_NON_EMPTY)
                    self.xlib.XSync(self.dpy, 0)
                # Menus and tooltips bypass the window manager; the player's
                # first window does not.
                elif (event.type == MAP_NOTIFY and mapped is None
                      and not event.xmap.override_redirect):
                    mapped, window = now, event.xmap.window
                elif (event.type == self.damage_notify and mapped is not None
                      and event.xdamage.drawable == window):
                    self.window = window
                    return mapped, now
            left = deadline - time.perf_counter()
            if left <= 0:
                return mapped, None
            select.select([self.fd], [], [], left)


    def contents(self):
        """The pixels of the window last watched, as bytes."""
        width, height = ctypes.c_uint(), ctypes.c_uint()
        other = [ctypes.c_ulong(), ctypes.c_int(), ctypes.c_int(), ctypes.c_uint(), ctypes.c_uint()]
        self.xlib.XGetGeometry(self.dpy, self.window, ctypes.byref(other[0]),
                               ctypes.byref(other[1]), ctypes.byref(other[2]),
                               ctypes.byref(width), ctypes.byref(height),
                               ctypes.byref(other[3]), ctypes.byref(other[4]))
        image = self.xlib.XGetImage(self.dpy, self.window, 0, 0, width, height,
                                    ALL_PLANES, Z_PIXMAP)
        if not image:
            return b""
        return ctypes.string_at(image.contents.data,
                                image.contents.bytes_per_line * image.contents.height)


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as stat:
        # The command name may hold spaces; the fields after it do not.
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime, stime


# The lines of /proc/PID/smaps_rollup that are reported, in KiB.
MEMORY_FIELDS = ("Anonymous", "Rss", "Pss")


def memory_kib(pid):
    """{field: KiB} of MEMORY_FIELDS."""
    found = {}
    with open(f"/proc/{pid}/smaps_rollup") as rollup:
        for line in rollup:
            field, _, rest = line.partition(":")
            if field in MEMORY_FIELDS:
                found[field] = int(rest.split()[0])
    if len(found) != len(MEMORY_FIELDS):
        raise RuntimeError(f"smaps_rollup of {pid} lacks " +
                           ", ".join(f for f in MEMORY_FIELDS if f not in found))
    return found


def program_environment(display):
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", DBUS_SESSION_BUS_ADDRESS=BUS[0],
               QT_SCALE_FACTOR=SCALE[0])
    env.pop("WAYLAND_DISPLAY", None)
    return env


@contextlib.contextmanager
def launched(binary, display, watcher, stdout=subprocess.DEVNULL):
    """Starts binary and waits for its window to be drawn; yields the process,
    the launch time and the times the window was mapped and first drawn, and
    ends the process afterwards."""
    env = program_environment(display)
    watcher.drain()
    start = time.perf_counter()
    program = spawn([binary], env=env, stdout=stdout, stderr=subprocess.DEVNULL)
    try:
        mapped, drawn = watcher.wait_for_window(start + MAP_TIMEOUT_SECONDS)
        if drawn is None:
            sys.exit(f"{binary}: no window drawn within {MAP_TIMEOUT_SECONDS:.0f} s")
        yield program, start, mapped, drawn
    finally:
        end(program)


def run_once(binary, display, watcher, measure=True):
    """(startup ms, first frame ms, anonymous KiB, RSS KiB, PSS KiB, idle CPU
    ticks) of one launch; without measure, the program is ended as soon as
    its window is drawn, and memory and idle CPU are None."""
    memory = dict.fromkeys(MEMORY_FIELDS)
    idle = None
    with launched(binary, display, watcher) as (program, start, mapped, drawn):
        if measure:
            time.sleep(SETTLE_SECONDS)
            memory = memory_kib(program.pid)
            before = cpu_ticks(program.pid)
            time.sleep(IDLE_SECONDS)
            idle = cpu_ticks(program.pid) - before
            if program.poll() is not None:
                sys.exit(f"{binary}: ended on its own")
    time.sleep(PAUSE_SECONDS)
    return ((mapped - start) * 1000.0, (drawn - start) * 1000.0,
            *(memory[field] for field in MEMORY_FIELDS), idle)


# The session bus address and the scale factor the programs are given.
BUS = [""]
SCALE = ["1"]

# The steps mindora_phases reports, in order, and what each covers.
PHASES = [
    ("main", "process start, libraries loaded"),
    ("QApplication", "QApplication (display, style, platform)"),
    ("application", "application name and icon"),
    ("Tahoma", "Tahoma loaded"),
    ("title picture", "start window: title picture"),
    ("start window", "start window: its other controls"),
    ("show", "show()"),
    ("first frame", "first frame painted and flushed"),
    ("other windows", "the other four windows (after the frame)"),
]


def run_phases(binary, display, watcher):
    """The steps of one launch as (step, wall ms since launch, CPU ms since
    launch), the first frame as the X server saw it (ms since launch), and
    whether that frame was the whole window: its pixels, read as soon as the
    first drawing is reported, against the pixels once the program is idle."""
    with launched(binary, display, watcher, subprocess.PIPE) as (program, start, _, drawn):
        first_frame = watcher.contents()
        steps = []
        deadline = time.perf_counter() + MAP_TIMEOUT_SECONDS
        output = b""
        while output.count(b"\n") < len(PHASES):
            left = deadline - time.perf_counter()
            if left <= 0 or not select.select([program.stdout], [], [], left)[0]:
                break
            chunk = os.read(program.stdout.fileno(), 4096)
            if not chunk:
                break
            output += chunk
        for line in output.decode().splitlines():
            wall_ns, cpu_ns, step = line.split(" ", 2)
            # perf_counter() is CLOCK_MONOTONIC on Linux, as the program's stamps.
            steps.append((step, int(wall_ns) / 1e6 - start * 1000.0, int(cpu_ns) / 1e6))
        time.sleep(SETTLE_SECONDS)
        complete = first_frame == watcher.contents()
        return steps, (drawn - start) * 1000.0, complete


def print_phases(steps, drawn, complete):
    names = dict(PHASES)
    print(f"\nsteps of one instrumented launch (ms):")
    print(f"  {'step':44}{'ends at':>9}{'wall':>8}{'CPU':>8}")
    last_wall, last_cpu = 0.0, 0.0
    for step, wall, cpu in steps:
        if step == "other windows":
            print(f"  {'first frame seen by the X server':44}{drawn:>9.1f}")
        print(f"  {names.get(step, step):44}{wall:>9.1f}{wall - last_wall:>8.1f}"
              f"{cpu - last_cpu:>8.1f}")
        last_wall, last_cpu = wall, cpu
    print("  the first frame " + ("is the whole window, as it stays"
                                  if complete else "differs from the window once idle: INCOMPLETE"))


def load_average():
    with open("/proc/loadavg") as load:
        return " ".join(load.read().split()[:3])


# The timed and measured figures of a launch, in run_once's order: the label,
# the program held against for a target, and the target as a ratio of mindora
# to that program (0: zero in every launch; None: shown, not judged). The
# window mapped is shown for the story; what the player waits for is the
# first frame.
def rows(fitted):
    frame = ("floor", FITTED_FRAME_LIMIT) if fitted else ("plain", FIRST_FRAME_LIMIT)
    return [
        ("startup to map (ms)", None, None),
        ("startup to first frame (ms)", *frame),
        ("anonymous memory (KiB)", None, None),
        ("RSS (KiB)", None, None),
        ("PSS (KiB)", None, None),
        ("idle CPU (ticks / 2 s)", None, 0),
    ]


def resampled_interval(numerators, denominators):
    """The 95 % interval of the ratio of the medians, by resampling both sets
    of launches (bootstrap): how far the machine's noise alone moves it."""
    pick = random.Random(0)
    ratios = sorted(
        statistics.median(pick.choices(numerators, k=len(numerators)))
        / statistics.median(pick.choices(denominators, k=len(denominators)))
        for _ in range(RESAMPLES))
    return ratios[int(RESAMPLES * 0.025)], ratios[int(RESAMPLES * 0.975) - 1]


def measure(programs, phases, scale, rounds, screen=None):
    """Launches the programs in turns at one scale, on a screen of that size
    if given, then the instrumented one; prints the figures and returns
    {row label: (ratio to the floor, ratio to the plain program)}."""
    SCALE[0] = scale
    load_before = load_average()
    server, display = start_xvfb(float(scale), screen)
    try:
        bus, BUS[0] = start_session_bus()
        watcher = MapWatcher(display)
        # One launch each to warm the page cache and fontconfig's cache.
        for path in programs.values():
            run_once(path, display, watcher)
        results = {name: [] for name in programs}
        # Every order in turn, so that each program goes first, second and
        # last as often as the others, after each of them.
        orders = list(itertools.permutations(programs.items()))
        for round_number in range(rounds):
            for name, path in orders[round_number % len(orders)]:
                results[name].append(run_once(path, display, watcher,
                                              round_number < MEASURED_ROUNDS))
        steps, drawn, complete = run_phases(phases, display, watcher)
    finally:
        end_started()

    def taken(name, index):
        return [r[index] for r in results[name] if r[index] is not None]

    def median(name, index):
        return statistics.median(taken(name, index))

    size = f", screen {screen[0]} x {screen[1]}" if screen else ""
    print(f"\nscale {scale}{size}: {rounds} launches of each on Xvfb {display}, in turns, medians; "
          f"memory and idle CPU in the first {MEASURED_ROUNDS} "
          f"(settle {SETTLE_SECONDS:g} s, idle {IDLE_SECONDS:g} s, {os.sysconf('SC_CLK_TCK')} ticks/s)")
    print(f"load averages before: {load_before}, after: {load_average()} "
          f"({os.cpu_count()} processors)")
    print(f"{'':28}{'floor':>10}{'plain':>10}{'mindora':>10}{'/floor':>8}{'/plain':>8}  target")
    ratios = {}
    for index, (label, against, limit) in enumerate(rows(screen is not None)):
        floor, plain, mindora = (median(name, index) for name in ("floor", "plain", "mindora"))
        if limit == 0:
            to_floor = to_plain = "-"
            target = "zero in every launch"
            verdict = ": holds" if max(taken("mindora", index)) == 0 else ": misses"
        else:
            to_floor, to_plain = f"{mindora / floor:.3f}", f"{mindora / plain:.3f}"
            target = verdict = ""
            if limit is not None:
                other = median(against, index)
                target = f"<= {limit:.2f} x {against}"
                verdict = ": holds" if mindora <= limit * other else ": misses"
        ratios[label] = (to_floor, to_plain)
        print(f"{label:28}{floor:>10.1f}{plain:>10.1f}{mindora:>10.1f}{to_floor:>8}{to_plain:>8}"
              f"  {target}{verdict}")
    low, high = resampled_interval(taken("mindora", 1), taken("plain", 1))
    print(f"first frame, mindora / plain, 95 % of resamplings: {low:.3f} to {high:.3f}")
    for name in programs:
        frames = sorted(r[1] for r in results[name])
        print(f"{name} first frame ms, sorted: " + " ".join(f"{t:.1f}" for t in frames))
    print_phases(steps, drawn, complete)
    return ratios


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build", help="build directory holding ui/mindora and "
                        "bench/startup/mindora_floor, mindora_plain and mindora_phases")
    parser.add_argument("--rounds", type=int, default=45,
                        help=f"launches of each program (at least {MEASURED_ROUNDS})")
    parser.add_argument("--scale", nargs="+", default=["1"], metavar="S",
                        help="scale factors to run the programs at, one after another (default 1)")
    parser.add_argument("--screen", metavar="WxH",
                        help="the screen's size in pixels at every scale (default 1280 x 1024 "
                        "times the scale)")
    args = parser.parse_args()
    screen = None
    if args.screen:
        try:
            screen = tuple(int(n) for n in args.screen.split("x"))
            if len(screen) != 2 or min(screen) <= 0:
                raise ValueError
        except ValueError:
            parser.error(f"not a screen size: {args.screen}")
    if args.rounds < MEASURED_ROUNDS:
        parser.error(f"at least {MEASURED_ROUNDS} rounds")
    for scale in args.scale:
        try:
            if float(scale) <= 0:
                raise ValueError
        except ValueError:
            parser.error(f"not a scale: {scale}")

    programs = {
        "floor": os.path.join(args.build, "bench", "startup", "mindora_floor"),
        "plain": os.path.join(args.build, "bench", "startup", "mindora_plain"),
        "mindora": os.path.join(args.build, "ui", "mindora"),
    }
    phases = os.path.join(args.build, "bench", "startup", "mindora_phases")
    for path in [*programs.values(), phases]:
        if not os.access(path, os.X_OK):
            sys.exit(f"missing {path}: build the targets mindora, mindora_floor, "
                     "mindora_plain and mindora_phases first")

    missing = missing_requirements()
    if missing:
        sys.exit("bench/startup.py: missing " + ", ".join(missing) +
                 "; install the packages named in brackets")

    # A signal that would end the process at once ends it through the
    # finally below, which ends what it started; Ctrl-C does so as it is.
    def stop(number, frame):
        sys.exit(f"bench/startup.py: stopped by {signal.Signals(number).name}")

    for number in (signal.SIGTERM, signal.SIGHUP):
        signal.signal(number, stop)
    try:
        summary = {scale: measure(programs, phases, scale, args.rounds, screen)
                   for scale in args.scale}
    except KeyboardInterrupt:
        sys.exit("bench/startup.py: interrupted")
    finally:
        end_started()
    if len(summary) > 1:
        frame, memory = "startup to first frame (ms)", "anonymous memory (KiB)"
        print("\nmindora's ratios to the floor and to the plain program at each scale:")
        print(f"  {'':6}{'first frame':>16}{'anonymous memory':>20}")
        print(f"  {'scale':>6}{'/floor':>8}{'/plain':>8}{'/floor':>10}{'/plain':>10}")
        at_one = next((ratios[memory][0] for scale, ratios in summary.items()
                       if float(scale) == 1), None)
        for scale, ratios in summary.items():
            verdict = ""
            if at_one is not None and float(scale) != 1:
                growth = float(ratios[memory][0]) / float(at_one)
                verdict = (f"  {growth:.3f} x its ratio at 1 x, target <= {SCALE_MEMORY_LIMIT:.2f}: "
                           + ("holds" if growth <= SCALE_MEMORY_LIMIT else "misses"))
            print(f"  {scale:>6}{ratios[frame][0]:>8}{ratios[frame][1]:>8}"
                  f"{ratios[memory][0]:>10}{ratios[memory][1]:>10}{verdict}")


if __name__ == "__main__":
    main()
