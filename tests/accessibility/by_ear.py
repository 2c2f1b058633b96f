#!/usr/bin/python3
"""Plays both games by ear through Debian's screen reader, Orca: keys in,
Orca's words out, as Orca logs each of them.

usage: by_ear.py PROGRAM CATALOGUE [--log FILE] [--braille FILE]

It runs itself again on a virtual X display (xvfb-run) with a session bus of
its own (dbus-run-session), starts a window manager, the accessibility bus
and Orca there, and only then the program, which turns its accessibility on
because Orca asks for it. Orca speaks through a silent speech server, which
writes down each utterance and never leaves Orca waiting on speech-dispatcher
in a session without audio. CATALOGUE is the program that prints the game's
puzzles (katalog_dump), from which the player recognises a puzzle by its
first clue. --log FILE keeps everything Orca said, --braille FILE every
braille line it showed.

Orca shows the same game on a braille line too, for a player who reads it
with the fingers: each text the program tells without moving the focus must
reach it, in the words spoken. Orca writes each braille line to its debug
log, with no display attached.
"""

import importlib.util
import json
import os
import re
import secrets
import shutil
import sys
import tempfile
import time

from orca import orca_platform

import session
from games import ALL_ROWS, SYMBOLS, by_first_clue, catalogue, next_row, score, words
from session import fail, Gio, GLib

HERE = os.path.dirname(os.path.abspath(__file__))

# Where the Orca of Debian 12 (43) and that of Debian 13 (48) say a control
# differently, both ways are here; that of unstable (51) says them as 48 does.
ORCA_43 = int(orca_platform.version.split(".")[0]) < 48

# The word for a push button's role: Orca 43 takes it from ATK, "push
# button"; Orca 48 from AT-SPI, "button".
PUSH_BUTTON = "push button" if ORCA_43 else "button"


def button(name):
    """A push button as Orca says it when it takes the focus."""
    return name + " " + PUSH_BUTTON


def radio_button(name):
    """A selected radio button as Orca says it when it takes the focus, in
    one utterance or more: Orca 43 says the state and the role in a voice of
    their own, apart from the name."""
    said = "selected radio button"
    return [name, said] if ORCA_43 else [name + " " + said]


class Speech:
    """What Orca said, in order, read from the silent speech server's log
    as it grows."""

    def __init__(self, path):
        self.path = path
        self.heard = []
        self.read_to = 0
        self.pending = ""
        self.looked = 0

    def update(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                log.seek(self.read_to)
                text = log.read()
                self.read_to = log.tell()
        except FileNotFoundError:
            return
        lines = (self.pending + text).split("\n")
        self.pending = lines.pop()
        for line in lines:
            # Orca ends a sentence with a full stop, and some words with a space.
            self.heard.append(json.loads(line).strip().removesuffix("."))

    def mark(self):
        """Everything said so far is behind the player; what comes after is
        what the next keys make Orca say. Returns where that starts."""
        orca_idle.wait()
        self.update()
        self.looked = len(self.heard)
        return self.looked

    def wait(self, what, test):
        """The first utterance after the mark that passes the test; the mark
        moves past it."""
        deadline = time.monotonic() + session.TIMEOUT
        while True:
            self.update()
            for index in range(self.looked, len(self.heard)):
                found = test(self.heard[index])
                if found:
                    self.looked = index + 1
                    return found
            if time.monotonic() > deadline:
                fail("Orca never said %s; after the last keys it said %r"
                     % (what, self.heard[self.looked:]))
            time.sleep(0.05)

    def expect(self, *utterances):
        """Each utterance in turn, others between them allowed."""
        for utterance in utterances:
            self.wait(repr(utterance), lambda said, u=utterance: said == u)

    def matching(self, pattern):
        regex = re.compile(pattern)
        return self.wait("/%s/" % pattern, lambda said: regex.fullmatch(said))


class OrcaIdle:
    """Whether Orca has handled every event the program sent before what it
    said last, so that the next keys meet no event left over. Orca 48 and
    51 handle a focus change before a caret move sent earlier: the caret
    move of an editor emptied as it closes, handled once the next key has
    put the focus back in that editor, takes the focus there silently, and
    Orca never says the editor. Orca 51 tells its own tests when its queue
    is empty (ORCA_TEST_RPC_SECRET); 48 has no such word, and 43 handles
    the events in the order sent."""

    def __init__(self):
        self.secret = None

    def environment(self, scratch):
        """Orca's testing mode, in which it takes its speech server from a
        module of its own tests: that module is the silent one here."""
        self.secret = secrets.token_hex(16)
        harness = os.path.join(scratch, "tests", "integration_tests", "harness")
        os.makedirs(harness)
        with open(os.path.join(harness, "dummy_speech_server.py"), "w") as module:
            module.write("from silent_speech import SpeechServer  # noqa: F401\n")
        return {"ORCA_TEST_RPC_SECRET": self.secret}

    def idle(self):
        try:
            reply = Gio.bus_get_sync(Gio.BusType.SESSION).call_sync(
                "org.gnome.Orca1.Service", "/org/gnome/Orca1/Service/EventManager",
                "org.gnome.Orca1.EventManager", "IsIdleForTesting",
                GLib.Variant("(s)", (self.secret,)), None, Gio.DBusCallFlags.NONE, -1, None)
        except GLib.Error:
            return False  # not on the bus yet
        return reply.unpack()[0]

    def wait(self):
        if self.secret:
            session.wait_for("Orca's event queue empty", self.idle)


orca_idle = OrcaIdle()


# Each text the program told, in the order Orca said it.
ANNOUNCED = []


def announced(text):
    """A text the program tells, which Orca must show in braille as well."""
    ANNOUNCED.append(text)
    return text


def braille_lines(debug_log):
    """Every line Orca put on the braille display, in order, read from its
    debug log once Orca has ended: it writes the log in blocks."""
    with open(debug_log, encoding="utf-8", errors="replace") as log:
        return re.findall(r"BRAILLE LINE:  '(.*)'$", log.read(), re.MULTILINE)


def expect_in_braille(lines, texts):
    """Each text on a braille line of its own, in the order told, others
    between them allowed."""
    at = 0
    for text in texts:
        try:
            at = lines.index(text, at) + 1
        except ValueError:
            fail("Orca never showed %r in braille; after the last one it showed %r"
                 % (text, lines[at:at + 12]))


def keys(*names):
    session.keys(*names, delay=100)


def type_text(text):
    session.xdotool("type", "--delay", "100", text)


def press(speech, key_names, *utterances):
    speech.mark()
    keys(*key_names)
    speech.expect(*utterances)


def tab_to(speech, utterance, key="Tab", most=40):
    """Tabs through the window until Orca names the wanted control."""
    for _ in range(most):
        speech.mark()
        keys(key)
        said = speech.wait("the next control", lambda s: s if s.endswith(
            (PUSH_BUTTON, "text", "radio button")) else None)
        if said == utterance:
            return
    fail("no %r within %d presses of %s" % (utterance, most, key))


# --- Tobrik, played by reasoning from what is heard ---

def click_palette(symbol):
    """A click on the palette tile of that symbol, at its middle."""
    window = session.window_id("Tobrik")
    x = 392 + 48 * (symbol - 1) + 22
    session.xdotool("mousemove", "--window", window, str(x), "550", "click", "1")


def pick(speech, symbol):
    """A symbol picked by its key, and heard, before the next key: Orca 48
    says an announcement once when the same one comes again before it has
    said it."""
    press(speech, [str(symbol)], announced(SYMBOLS[symbol - 1]))


def play_tobrik(speech):
    candidates = list(ALL_ROWS)
    checked = []
    for number in range(1, 7):
        row = next_row(candidates, number == 1)
        if number == 1:
            # The first row is played with every kind of pick: keys, a
            # Backspace and a click on the palette.
            pick(speech, row[0])
            pick(speech, row[1])
            press(speech, ["BackSpace"], announced("polje 2: prazno"))
            speech.mark()
            click_palette(row[1])
            speech.expect(announced(SYMBOLS[row[1] - 1]))
            pick(speech, row[2])
        else:
            # F1 in the middle of a row: the rows checked, then this one.
            pick(speech, row[0])
            filling = [row[0], 0, 0, 0]
            summary = ". ".join(checked + ["red %d: %s" % (number, ", ".join(
                SYMBOLS[s - 1] if s else "prazno" for s in filling))])
            press(speech, ["F1"], announced(summary))
            pick(speech, row[1])
            pick(speech, row[2])
        # The fourth symbol fills the row and hands the focus to PROVERI,
        # named by the whole row: the row is heard once, in order, with no
        # symbol of it said on its own before or after, up to the check.
        proveri = button("PROVERI: " + words(row))
        start = speech.mark()
        keys(str(row[3]))
        speech.expect(proveri)
        speech.mark()
        keys("Return")
        result = speech.matching(r"red %d: (\d) tačno, (\d) delimično(?:; rešenje: (.*))?" % number)
        announced(result.group(0))
        heard = speech.heard[start:speech.looked - 1]  # up to the result
        if [said for said in heard if said in SYMBOLS or words(row) in said] != [proveri]:
            fail("the row filled by %s was heard as %r" % (SYMBOLS[row[3] - 1], heard))
        red, grey = int(result.group(1)), int(result.group(2))
        checked.append("red %d: %s; %d tačno, %d delimično" % (number, words(row), red, grey))
        candidates = [c for c in candidates if score(c, row) == (red, grey)]
        if red == 4:
            if result.group(3) != words(row):
                fail("a win told the combination as %r, not %r" % (result.group(3), words(row)))
            return row, number, checked
        if not candidates:
            fail("no combination gives every result heard: %r" % checked)
    fail("six rows without a win: %r" % checked)


# --- About, heard as it opens ---

def hear_about(speech):
    """From "Nova igra" to About and back: Orca reads its whole text as it
    opens, and closing it (Alt+F4, the window manager's close key) gives the
    focus back to the button that opened it. The focus ends on "Nova igra"."""
    press(speech, ["shift+Tab"], button("O maturskom"))
    press(speech, ["Return"], "O maturskom",
          "Gimnazija, Beograd. MATURSKI RAD IZ INFORMATIKE. Tema: Realizacija TV kviza Mindora "
          "u C++ uz razvojni paket Qt. Mentor: profesor. Učenik: tim Mindora. Beograd,2026")
    press(speech, ["alt+F4"], "Mindora", button("O maturskom"))
    press(speech, ["Tab"], button("Nova igra"))


# --- The session ---

# Orca 43 and 48 read their settings from a file in the folder named by
# --user-prefs; later ones keep them in GSettings, and take no such option.
ORCA_IN_GSETTINGS = importlib.util.find_spec("orca.gsettings_registry") is not None


def start_orca_in_gsettings(scratch, log, debug_log):
    """The same Orca as start_orca, set up in GSettings' keyfile backend: the
    settings are this file and no daemon's, and the player's own stay
    untouched. Orca's own folder (XDG_DATA_HOME) is a fresh one too, and the
    speech server is found on the module path."""
    shutil.copy(os.path.join(HERE, "silent_speech.py"), scratch)
    config = os.path.join(scratch, "config")
    keyfile = os.path.join(config, "glib-2.0", "settings", "keyfile")
    os.makedirs(os.path.dirname(keyfile))
    with open(keyfile, "w") as settings:
        settings.write("[org/gnome/orca/default/speech]\n"
                       "speech-server-factory='silent_speech'\n"
                       "[org/gnome/orca/default/braille]\nenabled=true\n"
                       "[org/gnome/orca/default/sound]\nenabled=false\n"
                       "[org/gnome/orca/default/mouse-review]\nenabled=false\n")
    env = dict(os.environ, SILENT_SPEECH_LOG=log, GSETTINGS_BACKEND="keyfile",
               XDG_CONFIG_HOME=config, XDG_DATA_HOME=os.path.join(scratch, "data"),
               **orca_idle.environment(scratch))
    env["PYTHONPATH"] = os.pathsep.join(filter(None, [scratch, env.get("PYTHONPATH")]))
    return session.start(["orca", "--debug-file", debug_log], env=env)


def start_orca(prefs, log, debug_log):
    """Orca with a settings folder of its own: a silent speech server that
    writes every utterance to the log as it is said, braille with no display
    (its lines go to the debug log), no sounds, no window of its own."""
    if ORCA_IN_GSETTINGS:
        return start_orca_in_gsettings(prefs, log, debug_log)
    shutil.copy(os.path.join(HERE, "silent_speech.py"), prefs)
    general = {"firstStart": False, "speechServerFactory": "silent_speech",
               "enableBraille": True, "enableSound": False, "enableMouseReview": False,
               "showMainWindow": False}
    profile = dict(general, profile=["Default", "default"])
    with open(os.path.join(prefs, "user-settings.conf"), "w") as conf:
        json.dump({"general": general, "profiles": {"default": profile},
                   "pronunciations": {}, "keybindings": {}}, conf)
    return session.start(["orca", "--user-prefs", prefs, "--debug-file", debug_log],
                         env=dict(os.environ, SILENT_SPEECH_LOG=log))


def main():
    if len(sys.argv) < 3:
        fail("usage: by_ear.py PROGRAM CATALOGUE [--log FILE] [--braille FILE]")
    program, dump = sys.argv[1], sys.argv[2]
    keep = sys.argv[sys.argv.index("--log") + 1] if "--log" in sys.argv[3:] else None
    keep_braille = (sys.argv[sys.argv.index("--braille") + 1]
                    if "--braille" in sys.argv[3:] else None)
    puzzles = catalogue(dump)

    session.start_window_manager()
    session.start_accessibility_bus()

    scratch = tempfile.mkdtemp(prefix="by_ear.")
    log = os.path.join(scratch, "speech.log")
    debug_log = os.path.join(scratch, "debug.log")
    speech = Speech(log)
    try:
        orca = start_orca(scratch, log, debug_log)
        speech.expect("Screen reader on")
        if orca.poll() is not None:
            fail("Orca ended at its start")

        # The game on its own: no variable makes it accessible.
        env = dict(os.environ, QT_QPA_PLATFORM="xcb")
        env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        env.pop("QT_ACCESSIBILITY", None)
        mindora = session.start([program], env=env)
        speech.expect("Mindora", button("Nova igra"))

        # Orca's flat review reads the window line by line: above "Nova igra"
        # lies the title picture.
        press(speech, ["KP_Up"], "Nova igra")
        press(speech, ["KP_Home"], "Mindora")
        press(speech, ["KP_Home"], "Maturski rad")

        hear_about(speech)

        # The chooser: each game by its name.
        press(speech, ["Tab"], button("Izbor igara"))
        press(speech, ["Return"], "Izbor igara", *radio_button("Tobrik"))
        press(speech, ["Down"], *radio_button("Asocijacije"))
        press(speech, ["Tab"], button("Izaberi"))
        press(speech, ["Return"], "Asocijacije", button("Početna"))

        # Associations: the first clue names the puzzle.
        press(speech, ["Tab"], button("A1"))
        speech.mark()
        keys("Return")
        # (Orca 48 reads the button again under its new name first.)
        firsts = [p[0][0][0][0] for p in puzzles]
        clue = announced(speech.wait("the first clue of a puzzle",
                                     lambda said: said in firsts and said))
        columns, final, final_typed = by_first_clue(puzzles, clue)
        press(speech, ["F1"], announced("kolona A: %s. kolona B: zatvorena. kolona V: zatvorena. "
                                        "kolona G: zatvorena. konačno rešenje: nepoznato" % clue))

        # Column A: its answer button, editor and OK by the column's name;
        # a wrong answer, then the right one.
        tab_to(speech, button("rešenje kolone A"))
        press(speech, ["Return"], "rešenje kolone A text")
        type_text("xyz")
        tab_to(speech, button("rešenje kolone A"))  # its OK
        press(speech, ["Return"], announced("netačno"))
        press(speech, ["Return"], "rešenje kolone A text")
        type_text(columns[0][2])
        press(speech, ["Return"], announced(columns[0][1]))

        # The final answer, wrong and then right; F1 from its editor.
        tab_to(speech, button("konačno rešenje"), key="shift+Tab")
        press(speech, ["Return"], "konačno rešenje text")
        type_text("xyz")
        press(speech, ["Return"], announced("netačno"))
        press(speech, ["Return"], "konačno rešenje text")
        press(speech, ["F1"], announced("kolona A: %s; rešenje: %s. kolona B: zatvorena. "
                                        "kolona V: zatvorena. kolona G: zatvorena. "
                                        "konačno rešenje: nepoznato"
                                        % (", ".join(columns[0][0]), columns[0][1])))
        type_text(final_typed)
        press(speech, ["Return"], announced(final))

        # "Rešenje" on the next board tells its final answer.
        tab_to(speech, button("Ponovo"))
        press(speech, ["Return"])
        tab_to(speech, button("Rešenje"))
        speech.mark()
        keys("Return")
        said = speech.matching(r"rešenje: (.*)")
        announced(said.group(0))
        told = said.group(1)
        if told not in [p[1] for p in puzzles]:
            fail("Rešenje told %r, which is no puzzle's final answer" % told)

        # Tobrik, to a win.
        tab_to(speech, button("<Predhodna"))
        press(speech, ["Return"], "Tobrik")
        row, rows, checked = play_tobrik(speech)
        press(speech, ["F1"], announced(". ".join(checked + ["rešenje: " + words(row)])))
        tab_to(speech, button("Rešenje"))
        press(speech, ["Return"], announced("rešenje: " + words(row)))

        if mindora.poll() is not None:
            fail("the program ended during the game")
        session.stop(orca)
        expect_in_braille(braille_lines(debug_log), ANNOUNCED)
        print("by_ear: Associations solved (%s); Tobrik won in %d rows (%s); "
              "the %d texts told all shown in braille" % (final, rows, words(row), len(ANNOUNCED)))
    finally:
        session.stop_all()
        if keep:
            shutil.copy(log, keep)
        if keep_braille and os.path.exists(debug_log):
            with open(keep_braille, "w", encoding="utf-8") as kept:
                kept.writelines(line + "\n" for line in braille_lines(debug_log))
        shutil.rmtree(scratch, ignore_errors=True)


def other_orca():
    for entry in os.listdir("/proc"):
        try:
            with open("/proc/%s/comm" % entry) as comm:
                if comm.read().strip() == "orca" and os.stat("/proc/" + entry).st_uid == os.getuid():
                    return int(entry)
        except (OSError, ValueError):
            continue
    return None


if __name__ == "__main__":
    # Orca refuses to start beside another Orca of the same user.
    if not session.inside() and other_orca():
        fail("another Orca of this user is running (pid %d)" % other_orca())
    session.run(main, {"xdotool": "xdotool", "xprop": "x11-utils", "xmodmap": "x11-xserver-utils",
                       "openbox": "openbox", "orca": "orca"})
