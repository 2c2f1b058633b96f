"""Both games as a player plays them over the accessibility bus: each control
found by its accessible name, pressed by a click where the bus says it is or
from the keyboard as the README's keyboard section says, and what the board
shows read back from the bus. The puzzles come from the program's own
catalogue (katalog_dump), Tobrik is played by reasoning from the pegs.
"""

import itertools
import json
import subprocess

import pyatspi

import session
from session import by_description, by_name, fail, find, focused, read_until, showing, wait_for

# --- The puzzles, as the player knows them ---


def catalogue(dump):
    """Each puzzle as its columns (four clues, the answer and an ASCII
    spelling of it) and its final answer with its ASCII spelling, as the
    program's own catalogue prints them."""
    printed = subprocess.run([dump], check=True, capture_output=True, text=True).stdout
    return [([(c["pojmovi"], c["resenje"], c["drugoResenje"] or c["resenje"])
              for c in puzzle["kolone"]],
             puzzle["konacno"], puzzle["drugoKonacno"] or puzzle["konacno"])
            for puzzle in json.loads(printed)]


def by_first_clue(puzzles, clue):
    """The one puzzle whose column A opens with that clue."""
    known = [p for p in puzzles if p[0][0][0][0] == clue]
    if len(known) != 1:
        fail("the clue %r names %d puzzles" % (clue, len(known)))
    return known[0]


# --- Tobrik, played by reasoning from the pegs ---

SYMBOLS = ["tobrik", "tref", "pik", "herc", "karo", "zvezda"]
ALL_ROWS = list(itertools.product(range(1, 7), repeat=4))


def score(combination, row):
    red = sum(c == r for c, r in zip(combination, row))
    common = sum(min(combination.count(s), row.count(s)) for s in range(1, 7))
    return red, common - red


def next_row(candidates, first):
    """Knuth's choice: the row whose worst answer leaves the fewest
    candidates, which finds any combination within five rows."""
    if first:
        return (1, 1, 2, 2)
    if len(candidates) == 1:
        return candidates[0]
    best = None
    for row in ALL_ROWS:
        parts = {}
        for combination in candidates:
            key = score(combination, row)
            parts[key] = parts.get(key, 0) + 1
        rank = (max(parts.values()), row not in candidates)
        if best is None or rank < best[0]:
            best = (rank, row)
    return best[1]


def words(row):
    return ", ".join(SYMBOLS[s - 1] for s in row)


# --- Pressing a control ---


class Player:
    """Presses controls of one window by mouse (a click in the middle of the
    control, where the bus says it is) or by keyboard (Tab until the control
    has the focus, then Enter)."""

    def __init__(self, window, told, by_mouse):
        self.window = window
        self.told = told
        self.by_mouse = by_mouse

    def press(self, node):
        if self.by_mouse:
            self.window.click(node)
        else:
            tab_to(self.told, node)
            session.keys("Return")


def tab_to(told, node, most=80):
    """Tab until the control has the focus: each Tab is waited for, until
    the focus has moved, before the next."""
    for _ in range(most):
        if focused(node):
            return
        moves = told.moves()
        session.keys("Tab")
        wait_for("the focus to move on Tab", lambda: told.moves() > moves)
    fail("Tab never reached %r within %d presses" % (node.name, most))


def type_text(text):
    session.xdotool("type", "--delay", "40", text)


# --- Tobrik ---


def play_tobrik(window, told, by_mouse):
    """A fresh round played to its end, the first row with a cell cleared and
    filled again; returns the combination and the rows it took. Each pick is
    read back from the row, each result from the pegs."""
    tobrik = window.node
    palette = [by_description(tobrik, "taster %d" % n) for n in range(1, 7)]
    solution = [by_description(tobrik, "rešenje, polje %d" % k) for k in range(1, 5)]
    read_until("the solution of a fresh round", lambda: [t.name for t in solution],
               ["skriveno"] * 4)

    def pick(symbol, cell):
        if by_mouse:
            window.click(palette[symbol - 1])
        else:
            session.keys(str(symbol))
        read_until(cell.description, lambda: cell.name, SYMBOLS[symbol - 1])

    candidates = list(ALL_ROWS)
    for number in range(1, 7):
        row = next_row(candidates, number == 1)
        cells = [by_description(tobrik, "red %d, polje %d" % (number, k)) for k in range(1, 5)]
        pegs = [by_description(tobrik, "red %d, klin %d" % (number, k)) for k in range(1, 5)]
        read_until("row %d before its picks" % number, lambda: [c.name for c in cells],
                   ["prazno"] * 4)
        for k, symbol in enumerate(row):
            pick(symbol, cells[k])
            if number == 1 and k == 1:
                # The second cell cleared (a click on it, or Backspace) and picked again.
                if by_mouse:
                    window.click(cells[1])
                else:
                    session.keys("BackSpace")
                read_until("the cleared cell", lambda: cells[1].name, "prazno")
                pick(symbol, cells[1])
        proveri = wait_for("PROVERI named by row %d" % number, lambda: find(
            tobrik, pyatspi.ROLE_PUSH_BUTTON, "PROVERI: " + words(row), shown=True))
        told.mark()
        if by_mouse:
            window.click(proveri)
        else:
            # The full row has given PROVERI the focus.
            read_until("PROVERI focused", lambda: focused(proveri), True)
            session.keys("Return")
        result = wait_for("the result of row %d told" % number,
                          lambda: told.starting("red %d: " % number))
        counts = result.split("; ")[0][len("red %d: " % number):].split(", ")
        red, grey = int(counts[0].split()[0]), int(counts[1].split()[0])
        if (red, grey) not in {score(c, row) for c in candidates}:
            fail("row %d told %r, which no combination left gives" % (number, result))
        expected = ["tačno"] * red + ["delimično"] * grey + ["nepoznato"] * (4 - red - grey)
        read_until("the pegs of row %d" % number, lambda: [p.name for p in pegs], expected)
        read_until("PROVERI after the check", lambda: showing(proveri), False)
        candidates = [c for c in candidates if score(c, row) == (red, grey)]
        if red == 4 or number == 6:
            # The round's end shows the combination.
            shown = result.split("; rešenje: ")
            if len(shown) != 2:
                fail("the round ended with row %d told as %r, without the combination"
                     % (number, result))
            read_until("the solution tiles", lambda: ", ".join(t.name for t in solution),
                       shown[1])
            if red == 4 and shown[1] != words(row):
                fail("a win told the combination as %r, not %r" % (shown[1], words(row)))
            return shown[1], number
    fail("the round never ended")


# --- Asocijacije ---

LETTERS = "ABVG"


class Board:
    """The controls of a fresh Associations board, found by their accessible
    names: clue buttons by their captions, each column's answer button, "OK"
    and editor by the column's name (the answer button shows, its "OK" is
    hidden), the final answer's by theirs."""

    def __init__(self, asoc):
        push, text = pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TEXT
        self.clues = [[by_name(asoc, push, "%s%d" % (letter, row), shown=True)
                       for row in range(1, 5)] for letter in LETTERS]
        self.answers, self.oks, self.editors = [], [], []
        for letter in LETTERS:
            name = "rešenje kolone " + letter
            self.answers.append(by_name(asoc, push, name, shown=True))
            self.oks.append(by_name(asoc, push, name, shown=False))
            self.editors.append(by_name(asoc, text, name))
        self.final = by_name(asoc, push, "konačno rešenje", shown=True)
        self.final_ok = by_name(asoc, push, "konačno rešenje", shown=False)
        self.final_editor = by_name(asoc, text, "konačno rešenje")

    def clue_names(self, column):
        return [clue.name for clue in self.clues[column]]


def answer(player, button, editor, ok, typed, told_as):
    """Opens an answer's editor with its button, types the text and closes
    the editor with its "OK" (by mouse) or Enter (by keyboard); the window
    must tell told_as."""
    player.press(button)
    read_until("the editor %r focused" % editor.name, lambda: focused(editor), True)
    type_text(typed)
    read_until("the editor %r" % editor.name, lambda: editor.queryText().getText(0, -1), typed)
    player.told.mark()
    if player.by_mouse:
        read_until("its OK showing", lambda: showing(ok), True)
        player.window.click(ok)
    else:
        session.keys("Return")
    wait_for("%r told" % told_as, lambda: player.told.starting(told_as) == told_as)
    read_until("the editor %r after closing" % editor.name, lambda: showing(button), True)


def play_asocijacije(window, told, puzzles, by_mouse):
    """A fresh board played to its final answer; the puzzle is known from its
    first clue. By mouse: column A opened clue by clue and answered wrong,
    then right, B and V opened and solved, G left to the final answer. By
    keyboard: A1 opened, B solved, then the final answer. Returns the final
    answer."""
    player = Player(window, told, by_mouse)
    board = Board(window.node)
    for column, letter in enumerate(LETTERS):
        read_until("column %s of a fresh board" % letter, lambda c=column: board.clue_names(c),
                   ["%s%d" % (letter, row) for row in range(1, 5)])

    def reveal(column, row):
        clue = board.clues[column][row]
        player.press(clue)
        return wait_for("clue %s%d revealed" % (LETTERS[column], row + 1),
                        lambda: clue.name if clue.name != "%s%d" % (LETTERS[column], row + 1)
                        else None)

    columns, final, final_typed = by_first_clue(puzzles, reveal(0, 0))

    def solve(column):
        clues, solution, typed = columns[column]
        answer(player, board.answers[column], board.editors[column], board.oks[column], typed,
               solution)
        read_until("the answer of column %s" % LETTERS[column],
                   lambda: board.answers[column].name, solution)
        read_until("column %s solved" % LETTERS[column], lambda: board.clue_names(column), clues)

    if by_mouse:
        for row in range(1, 4):
            if reveal(0, row) != columns[0][0][row]:
                fail("clue A%d reads %r, not %r" % (row + 1, board.clues[0][row].name,
                                                    columns[0][0][row]))
        answer(player, board.answers[0], board.editors[0], board.oks[0], "xyz", "netačno")
        read_until("column A after a wrong answer", lambda: board.answers[0].name,
                   "rešenje kolone A")
        for column in range(3):
            if column:
                reveal(column, 0)
            solve(column)
    else:
        solve(1)

    answer(player, board.final, board.final_editor, board.final_ok, final_typed, final)
    read_until("the final answer", lambda: board.final.name, final)
    for column, letter in enumerate(LETTERS):
        read_until("column %s after the final answer" % letter,
                   lambda c=column: (board.clue_names(c), board.answers[c].name),
                   (columns[column][0], columns[column][1]))
    return final
