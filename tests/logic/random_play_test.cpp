// A random player on the game rules: long seeded sequences of the operations a
// player can reach, with the state checked against the rules after each one.
// MINDORA_SEED=<number> replays or explores another sequence.

#include "katalog.h"
#include "random.h"
#include "recording_view.h"
#include "standard_pegs.h"
#include "tabla.h"
#include "tobrik.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace mindora;

namespace {

// The step counts belong together with the minimum totals at the end of each test: cutting them
// can leave a correct game below those totals.
constexpr int tobrikSteps = 500'000;
constexpr int boardSteps = 500'000;
// A fixed default makes an ordinary run repeat the same walk, so a failure seen once can be seen
// again without setting anything.
constexpr std::uint32_t defaultSeed = 20240611;

// An unset or empty variable gives the default seed. Base 0 lets strtoul read decimal, 0x
// hexadecimal and, after a leading 0, octal; text that is no number gives 0, and the cast keeps
// the low 32 bits.
std::uint32_t seedFromEnvironment()
{
    const char *text = std::getenv("MINDORA_SEED");
    if (text == nullptr || *text == '\0')
        return defaultSeed;
    return static_cast<std::uint32_t>(std::strtoul(text, nullptr, 0));
}

// The engine's output is fixed by the standard; the distributions are not, so
// draws go through this to replay alike on every standard library.
int below(std::mt19937 &rng, int bound)
{
    // bound has to be positive, since it is the divisor. The result runs from 0 to bound - 1, so
    // callers that need numbers from 1 add one themselves.
    return static_cast<int>(rng() % static_cast<std::uint32_t>(bound));
}

// What broke after one operation; written only when something did.
class Report
{
public:
    // Each call marks the report broken and starts a new indented line, so one step can collect
    // several complaints before the test stops. The caller streams the wording into what is
    // returned.
    std::ostream &fail()
    {
        broken = true;
        return text << "\n  ";
    }
    bool broken = false;
    std::ostringstream text;
};

// The last few operations, printed with a failure so that it reads without a replay.
template <typename Step> class History
{
public:
    void add(const Step &step, int number)
    {
        // A ring of twelve slots: step 13 overwrites slot 1, where step 1 was. Numbers have to
        // arrive one after another without gaps, or describe() would print stale steps under wrong
        // numbers.
        steps[static_cast<std::size_t>(number) % steps.size()] = step;
        last = number;
    }
    std::string describe() const
    {
        std::string s;
        const int first = last - static_cast<int>(steps.size()) + 1;
        // With last at 20 this prints steps 9 to 20. Early in a walk first is negative, for
        // example -7 after step 4, and printing starts at step 0.
        for (int n = first < 0 ? 0 : first; n <= last; ++n)
            s += "\n  " + std::to_string(n) + ": " +
                 steps[static_cast<std::size_t>(n) % steps.size()].describe();
        return s;
    }

private:
    std::array<Step, 12> steps{};
    // Below the first step number, so describe() on an empty history gives an empty string.
    int last = -1;
};

// GoogleTest builds a new fixture object for each test, so both walks start from the same seed
// with an engine of their own, and running one alone replays it as it ran beside the other.
class RandomPlay : public ::testing::Test
{
protected:
    const std::uint32_t seed = seedFromEnvironment();
    std::mt19937 rng{seed};

    void TearDown() override { random_generator::fixSeed(std::nullopt); }

    template <typename Step>
    void stop(int step, const Step &op, const Report &report, const History<Step> &history)
    {
        // ADD_FAILURE records the failure but does not leave the test, so the caller has to return
        // after stop(); otherwise the walk would go on from a broken state.
        ADD_FAILURE() << "broken with MINDORA_SEED=" << seed << " at step " << step << " by "
                      << op.describe() << report.text.str()
                      << "\nlast operations:" << history.describe();
    }
};

// ---------------------------------------------------------------- Tobrik

enum class TobrikOp { novaRunda, izaberiSimbol, obrisiPolje, proveri, otkrijResenje };

// What a and b hold depends on the operation: the symbol of a pick, the row and column of a
// cleared cell, or the drawn combination as a four-digit number for a new round. The check and the
// reveal use neither.
struct TobrikStep
{
    TobrikOp op = TobrikOp::novaRunda;
    int a = 0;
    int b = 0;

    std::string describe() const
    {
        switch (op) {
        case TobrikOp::novaRunda:
            return "novaRunda, combination " + std::to_string(a);
        case TobrikOp::izaberiSimbol:
            return "izaberiSimbol(" + std::to_string(a) + ")";
        case TobrikOp::obrisiPolje:
            return "obrisiPolje(" + std::to_string(a) + ", " + std::to_string(b) + ")";
        case TobrikOp::proveri:
            return "proveri";
        case TobrikOp::otkrijResenje:
            return "otkrijResenje";
        }
        return "?";
    }
};

bool rowFull(const TobrikRunda &r)
{
    for (int k = 1; k <= brojPolja; ++k) {
        if (r.izbor[k] == kod(Simbol::nijedan))
            return false;
    }
    return true;
}

// Writes a row the way the view's tiles are compared here, one character per position with '_' for
// an empty one, so 2, 4, 0, 1 becomes "24_1". A value out of range still gives some character and
// then fails the comparison.
std::string shown(const OneBased<std::int32_t, brojPolja> &values)
{
    std::string s;
    for (int k = 1; k <= brojPolja; ++k)
        s += values[k] == kod(Simbol::nijedan) ? '_' : static_cast<char>('0' + values[k]);
    return s;
}

// A row or combination written as digits ("2461").
Symbols digits(const std::string &text)
{
    Symbols symbols{};
    // text needs a digit for each place. An underscore would turn into 47, so a row goes through
    // here once it is full.
    for (std::size_t k = 0; k < symbols.size(); ++k)
        symbols[k] = text[k] - '0';
    return symbols;
}

bool onlySymbols(const std::string &tiles, bool blankAllowed)
{
    for (char c : tiles) {
        if (!((c >= '1' && c <= '6') || (blankAllowed && c == '_')))
            return false;
    }
    return true;
}

// Accepts red pegs, then grey, then question marks, four in all. "RRG?" is read to its end and
// passes; "RG?R" stops at the fourth peg, because no loop goes back to red, and fails.
bool pegsInOrder(const std::string &pegs)
{
    std::size_t i = 0;
    while (i < pegs.size() && pegs[i] == 'R')
        ++i;
    while (i < pegs.size() && pegs[i] == 'G')
        ++i;
    while (i < pegs.size() && pegs[i] == '?')
        ++i;
    return i == pegs.size() && pegs.size() == static_cast<std::size_t>(brojPolja);
}

// Holds copies of both the round and its picture, because an operation changes both in place and
// many rules compare the state after a step with the one before it.
struct TobrikSnapshot
{
    TobrikRunda runda;
    RecordingView view;
};

// Checks one step in layers: value ranges, the picture against the round, the history of checked
// rows, then what this operation alone may change. Complaints are gathered in the report instead
// of stopping at the first, so one failure shows everything the step broke.
void checkRound(const TobrikStep &step, const TobrikSnapshot &before, const TobrikRunda &r,
                const RecordingView &v, Report &report)
{
    // Scoring marks matched places with 7 in the row and 0 in its copy of the combination; either
    // mark left behind in the round falls outside these ranges.
    for (int k = 1; k <= brojPolja; ++k) {
        if (r.izbor[k] < kod(Simbol::nijedan) || r.izbor[k] > kod(Simbol::zvezda))
            report.fail() << "izbor[" << k << "] = " << r.izbor[k] << ", not 0..6";
        if (r.kombinacija[k] < kod(Simbol::tobrik) || r.kombinacija[k] > kod(Simbol::zvezda))
            report.fail() << "kombinacija[" << k << "] = " << r.kombinacija[k] << ", not 1..6";
    }
    // Rows 1 to 6 are in play, 7 follows a reveal, and 8 follows a check that ended the round or
    // came after the reveal.
    if (r.pokusaj < 1 || r.pokusaj > 8)
        report.fail() << "pokusaj = " << r.pokusaj << ", not 1..8";
    if (r.pozicija < 1)
        report.fail() << "pozicija = " << r.pozicija;
    for (int red = 1; red <= brojRedova; ++red) {
        if (!onlySymbols(v.cells[red], true))
            report.fail() << "row " << red << " shows \"" << v.cells[red] << "\"";
        if (!pegsInOrder(v.pegs[red]))
            report.fail() << "pegs of row " << red << " read \"" << v.pegs[red] << "\"";
    }
    if (step.op != TobrikOp::novaRunda && r.kombinacija != before.runda.kombinacija)
        report.fail() << "the combination changed within a round";

    // As text the combination can be compared directly with the tiles the view recorded.
    const std::string combination = shown(r.kombinacija);
    const bool full = rowFull(r);
    if (r.pokusaj <= brojRedova) {
        if (v.checkButtonShown != full)
            report.fail() << "check button " << (v.checkButtonShown ? "shown" : "hidden")
                          << " with the row at \"" << shown(r.izbor) << "\"";
        // Row 1 lies at firstRowTop and each later row one pitch lower, so row 3 is two pitches
        // down. The button has moved once per check and must have returned to the top with a new
        // round.
        const int top = RecordingView::firstRowTop + RecordingView::rowPitch * (r.pokusaj - 1);
        if (v.checkButtonTop != top)
            report.fail() << "check button at top " << v.checkButtonTop << ", row " << r.pokusaj
                          << " is at " << top;
        if (v.solutionLabelShown || v.solution != "____")
            report.fail() << "solution shown (\"" << v.solution << "\") while playing";
        // Earlier rows are scored again after every step, with standardPegs instead of the game's
        // own count, so a later operation that disturbs an old row or its pegs is noticed too.
        for (int red = 1; red < r.pokusaj; ++red) {
            if (!onlySymbols(v.cells[red], false))
                report.fail() << "checked row " << red << " is not full: " << v.cells[red];
            else if (v.pegs[red] != standardPegs(digits(combination), digits(v.cells[red])))
                report.fail() << "row " << red << " \"" << v.cells[red] << "\" against \""
                              << combination << "\" has pegs \"" << v.pegs[red] << "\"";
            if (v.pegs[red] == "RRRR")
                report.fail() << "row " << red << " found the combination, yet play goes on";
        }
        if (v.cells[r.pokusaj] != shown(r.izbor))
            report.fail() << "current row shows \"" << v.cells[r.pokusaj] << "\", izbor is \""
                          << shown(r.izbor) << "\"";
        // The current row already counts as unchecked here, so its pegs must still be question
        // marks; its tiles were compared with izbor just above, which is why only the rows below
        // it must be blank.
        for (int red = r.pokusaj; red <= brojRedova; ++red) {
            if (v.pegs[red] != "????")
                report.fail() << "unchecked row " << red << " has pegs \"" << v.pegs[red] << "\"";
            if (red > r.pokusaj && v.cells[red] != "____")
                report.fail() << "row " << red << " below the current one shows \"" << v.cells[red]
                              << "\"";
        }
    } else {
        // A check still waiting from before the reveal is the one way the
        // button outlives the round.
        if (v.checkButtonShown && !(r.pokusaj == 7 && full))
            report.fail() << "check button shown after the round, pokusaj " << r.pokusaj
                          << ", row \"" << shown(r.izbor) << "\"";
        if (!v.solutionLabelShown || v.solution != combination)
            report.fail() << "round over but the solution reads \"" << v.solution << "\" "
                          << (v.solutionLabelShown ? "under" : "without") << " its label, not \""
                          << combination << "\"";
        // Picks and checks are still possible once the round is over, but they may no longer reach
        // the grid. A new round is exempt because it clears the grid.
        if (before.runda.pokusaj > brojRedova && step.op != TobrikOp::novaRunda &&
            (v.cells != before.view.cells || v.pegs != before.view.pegs))
            report.fail() << "the grid changed after the round was over";
    }

    const TobrikRunda &b = before.runda;
    const bool playedOn = b.pokusaj <= brojRedova;
    // Only a check of a row in play adds to the history: that row, as it was
    // sent, with the pegs it drew.
    auto checked = step.op == TobrikOp::novaRunda ? std::vector<ProverenRed>{} : b.provereni;
    // The expected entry takes the row from before the check, since the check empties izbor, and
    // counts its score from the pegs drawn. The stored score and the picture therefore have to
    // agree.
    if (step.op == TobrikOp::proveri && playedOn) {
        const std::string &pegs = v.pegs[b.pokusaj];
        checked.push_back({b.izbor,
                           {b.pokusaj, static_cast<int>(std::ranges::count(pegs, 'R')),
                            static_cast<int>(std::ranges::count(pegs, 'G'))}});
    }
    if (r.provereni != checked)
        report.fail() << "the history holds " << r.provereni.size() << " rows, not the "
                      << checked.size() << " rows checked as they were played";

    switch (step.op) {
    case TobrikOp::novaRunda:
        if (r.pokusaj != 1 || r.pozicija != 1 || shown(r.izbor) != "____")
            report.fail() << "a new round starts at pokusaj " << r.pokusaj << ", pozicija "
                          << r.pozicija << ", row \"" << shown(r.izbor) << "\"";
        break;
    case TobrikOp::izaberiSimbol:
        // The position before the pick decides where it lands. It can be a cleared cell in the
        // middle of the row, and the pick after that one then overwrites the next cell.
        if (b.pozicija <= brojPolja && r.izbor[b.pozicija] != step.a)
            report.fail() << "the pick did not land in position " << b.pozicija;
        if (b.pozicija > brojPolja && r.izbor != b.izbor)
            report.fail() << "a pick past the fourth position changed the row";
        // The position goes on counting past 4 when the row is full. The walk is far too short to
        // reach the ceiling where izaberiSimbol stops counting.
        if (r.pozicija != b.pozicija + 1 || r.pokusaj != b.pokusaj)
            report.fail() << "after a pick pozicija " << r.pozicija << ", pokusaj " << r.pokusaj;
        break;
    case TobrikOp::obrisiPolje:
        // Once the round is over pokusaj is 7 or 8, which no cell has as its row, so every click
        // then falls under this rule and must change nothing.
        if (step.a != b.pokusaj) {
            if (r.izbor != b.izbor || r.pozicija != b.pozicija || r.pokusaj != b.pokusaj ||
                v.cells != before.view.cells || v.checkButtonShown != before.view.checkButtonShown)
                report.fail() << "a cell outside the current row reacted";
        } else if (r.izbor[step.b] != kod(Simbol::nijedan) || r.pozicija != step.b ||
                   v.checkButtonShown) {
            report.fail() << "the clicked cell was not cleared for the next pick";
        }
        break;
    case TobrikOp::proveri:
        if (playedOn) {
            const std::string row = v.cells[b.pokusaj];
            const bool ends = b.pokusaj == brojRedova || row == combination;
            // While play goes on the checked rows are read above.
            if (r.pokusaj > brojRedova &&
                v.pegs[b.pokusaj] != standardPegs(digits(combination), digits(row)))
                report.fail() << "row " << b.pokusaj << " \"" << row << "\" against \""
                              << combination << "\" has pegs \"" << v.pegs[b.pokusaj] << "\"";
            // A check that ends the round leaves 8 and not 7, because proveri sets 7 and then adds
            // one as it does after any other row.
            if (r.pokusaj != (ends ? 8 : b.pokusaj + 1))
                report.fail() << "the check of row " << b.pokusaj << " leaves pokusaj "
                              << r.pokusaj;
        } else if (r.pokusaj != 8) {
            // The reveal left 7 and the check adds one. Its button is then hidden and stays so
            // until the next round, so no second check can follow.
            report.fail() << "the waiting check after the reveal leaves pokusaj " << r.pokusaj;
        }
        if (r.pozicija != 1 || shown(r.izbor) != "____")
            report.fail() << "the check leaves pozicija " << r.pozicija << " and row \""
                          << shown(r.izbor) << "\"";
        break;
    case TobrikOp::otkrijResenje:
        // A row that was full before the reveal keeps its picks and its button; this is the state
        // from which a waiting check starts.
        if (r.pokusaj != 7 || r.izbor != b.izbor || r.pozicija != b.pozicija ||
            v.checkButtonShown != before.view.checkButtonShown || v.cells != before.view.cells ||
            v.pegs != before.view.pegs)
            report.fail() << "the reveal did more than end the round and show the solution";
        break;
    }
}

TEST_F(RandomPlay, TobrikRoundKeepsItsRulesWhateverThePlayerDoes)
{
    TobrikRunda runda;
    RecordingView view;
    History<TobrikStep> history;
    int rounds = 0, checks = 0, found = 0, waitingChecks = 0;

    for (int step = 0; step < tobrikSteps; ++step) {
        TobrikStep op;
        // The first step is always a new round, because a default TobrikRunda stands at row 0.
        // Later rolls out of 200 give 3 to a new round, 1 to a reveal, 96 to a check or pick, 25
        // to clearing a cell and the rest to plain picks.
        const int roll = step == 0 ? 0 : below(rng, 200);
        if (roll < 3) {
            op.op = TobrikOp::novaRunda;
        } else if (roll < 4) {
            op.op = TobrikOp::otkrijResenje;
        } else if (roll < 100) {
            // The check only while its button is shown; otherwise a pick.
            op.op = view.checkButtonShown ? TobrikOp::proveri : TobrikOp::izaberiSimbol;
        } else if (roll < 125) {
            op.op = TobrikOp::obrisiPolje;
            // About half the clicks aim at the current row; the others take any of the six rows,
            // so both the accepted and the refused click come up often. After the round only the
            // second kind is left.
            const bool currentRow = runda.pokusaj <= brojRedova && below(rng, 2) == 0;
            op.a = currentRow ? runda.pokusaj : 1 + below(rng, brojRedova);
            op.b = 1 + below(rng, brojPolja);
        } else {
            op.op = TobrikOp::izaberiSimbol;
        }
        if (op.op == TobrikOp::izaberiSimbol) {
            // Now and then the symbol that belongs there, so that rounds get won.
            const bool knowing = runda.pozicija <= brojPolja && below(rng, 4) == 0;
            // A knowing pick is right for sure and the others one time in six, so a position is
            // right with chance 1/4 + 3/4 x 1/6 = 3/8. Four in a row come out at about 2 percent,
            // against 1 in 1296 by pure chance.
            op.a = knowing ? runda.kombinacija[runda.pozicija] : 1 + below(rng, 6);
        }

        const TobrikSnapshot before{runda, view};
        switch (op.op) {
        case TobrikOp::novaRunda:
            // The round reseeds the program's generator; a fixed seed drawn
            // from ours gives each round its own combination, replayably.
            random_generator::fixSeed(rng());
            novaRunda(runda, view);
            // The combination is known only after the call, so it is noted here for the failure
            // message. Four digits of 1 to 6 fit an int easily.
            op.a = std::stoi(shown(runda.kombinacija));
            ++rounds;
            break;
        case TobrikOp::izaberiSimbol:
            izaberiSimbol(runda, view, static_cast<Simbol>(op.a));
            break;
        case TobrikOp::obrisiPolje:
            obrisiPolje(runda, view, op.a, op.b);
            break;
        case TobrikOp::proveri:
            proveri(runda, view);
            ++checks;
            // A check waiting after a reveal (pokusaj 7) has no row of pegs.
            found += before.runda.pokusaj <= brojRedova && runda.pokusaj > brojRedova &&
                     view.pegs[before.runda.pokusaj] == "RRRR";
            // The comparison adds 0 or 1. The row number is taken from before the check, since
            // afterwards it is past 6 for a winning check as well.
            waitingChecks += before.runda.pokusaj > brojRedova;
            break;
        case TobrikOp::otkrijResenje:
            otkrijResenje(runda, view);
            break;
        }
        // Added after the operation, when a new round knows its combination, and before the
        // checks, so that the failing step is itself the last line of the printed history.
        history.add(op, step);

        Report report;
        checkRound(op, before, runda, view, report);
        // HasFailure also stops the walk for a failure recorded directly with GoogleTest and not
        // through the report.
        if (report.broken || HasFailure()) {
            stop(step, op, report, history);
            return;
        }
    }
    // The walk has to reach the states worth checking, not idle in one corner.
    std::cout << "[ Tobrik   ] " << rounds << " rounds, " << checks << " checks, " << found
              << " won by a check, " << waitingChecks << " checks waiting after a reveal\n";
    // Three rolls in 200 over 500,000 steps give about 7,500 rounds, so the minimum leaves ample
    // room for another seed and fails when the walk itself has changed.
    EXPECT_GT(rounds, 3000);
    EXPECT_GT(checks, 10'000);
    EXPECT_GT(found, 200) << "rounds won by a check";
    EXPECT_GT(waitingChecks, 100) << "checks left waiting by a reveal";
}

// ---------------------------------------------------------------- Board

enum class BoardOp {
    novaTabla,
    otkrijPolje,
    otvoriKolonu,
    zatvoriKolonu,
    otvoriKonacno,
    zatvoriKonacno,
    otkrijSve,
    // Not a function of the board: the test writes the text straight into unosKolone or
    // unosKonacnog, as an edit field would.
    typing
};

// Columns count from 1, which leaves 0 free. Arrays of brojKolona + 1 entries can thus be indexed
// by editor, and loops from finalEditor to brojKolona visit all five.
constexpr int finalEditor = 0; // stands for the final answer where a column is expected

// Typed text as it can be read in a failure message: printable ASCII and the
// two-byte letters (č, ć, ž, š, đ) as they are, every other byte as \xHH.
std::string quoted(const std::string &text)
{
    std::ostringstream s;
    s << '"' << std::hex << std::uppercase << std::setfill('0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        // char may be signed, and a byte such as 0xC4 would then be negative and fail the range
        // tests below.
        const auto c = static_cast<unsigned char>(text[i]);
        // A lead byte counts only with a continuation byte behind it: C4 8D is printed as č, while
        // a C4 at the end of the text is printed as \xC4.
        const bool letter = c >= 0xc2 && c <= 0xdf && i + 1 < text.size() &&
                            (static_cast<unsigned char>(text[i + 1]) & 0xc0) == 0x80;
        if (letter) {
            s << text[i] << text[i + 1];
            ++i;
        } else if (c < 0x20 || c >= 0x7f || c == '"' || c == '\\') {
            // setw holds for the next output only and is repeated for each byte, while hex,
            // capitals and the fill zero set above stay in force. A line feed becomes \x0A.
            s << "\\x" << std::setw(2) << static_cast<int>(c);
        } else {
            s << text[i];
        }
    }
    s << '"';
    return s.str();
}

std::string editorName(int editor)
{
    return editor == finalEditor ? "final" : slovaKolona[editor];
}

// a is the puzzle of a new board, the column of a field or column operation, or the editor typed
// into. For zatvoriKonacno it stays 0, which is finalEditor, so both closing operations can be
// judged by the same index.
struct BoardStep
{
    BoardOp op = BoardOp::novaTabla;
    int a = 0;
    int b = 0;
    std::string text;

    std::string describe() const
    {
        switch (op) {
        case BoardOp::novaTabla:
            return "novaTabla, puzzle " + std::to_string(a);
        case BoardOp::otkrijPolje:
            return "otkrijPolje(" + std::to_string(a) + ", " + std::to_string(b) + ")";
        case BoardOp::otvoriKolonu:
            return "otvoriKolonu(" + std::to_string(a) + ")";
        case BoardOp::zatvoriKolonu:
            return "zatvoriKolonu(" + std::to_string(a) + ")";
        case BoardOp::otvoriKonacno:
            return "otvoriKonacno";
        case BoardOp::zatvoriKonacno:
            return "zatvoriKonacno";
        case BoardOp::otkrijSve:
            return "otkrijSve";
        case BoardOp::typing:
            return "typing into the " + editorName(a) + " editor: " + quoted(text);
        }
        return "?";
    }
};

bool editorOpen(const Tabla &t, int editor)
{
    return editor == finalEditor ? t.konacnoOtvoreno : t.kolonaOtvorena[editor];
}
const std::string &typed(const Tabla &t, int editor)
{
    return editor == finalEditor ? t.unosKonacnog : t.unosKolone[editor];
}
bool fieldOpen(const Tabla &t, int kolona, int red)
{
    // The label is built here instead of asking poljeOtvoreno: column 2, row 3 counts as closed
    // while it reads "B3".
    return t.natpisPolja[kolona][red] != slovaKolona[kolona] + std::to_string(red);
}

// The catalogue spelling a typed text is: an answer or a second spelling of
// that puzzle's editor. Texts that spell nothing stay std::nullopt.
struct Spelling
{
    // -1 is neither a puzzle nor an editor, so a Spelling that was never filled in matches nothing
    // on the board.
    int puzzle = -1;
    int editor = -1;
    friend bool operator==(const Spelling &, const Spelling &) = default;
};
using Spells = std::array<std::optional<Spelling>, brojKolona + 1>; // [editor]

// A typed text solves an editor exactly when it is one of that editor's
// spellings in the puzzle on the board.
bool solves(const std::optional<Spelling> &spelling, int puzzle, int editor)
{
    // An empty optional is unequal to every value, so text that spells nothing solves nothing
    // without a separate test.
    return spelling == Spelling{puzzle, editor};
}

int puzzleOnBoard(const Tabla &t)
{
    for (int n = 0; n < brojAsocijacija; ++n) {
        if (t.asocijacija == katalog[static_cast<std::size_t>(n)])
            return n;
    }
    // checkBoard reports this value as a failure and the walk ends in that same step, so -1 never
    // gets as far as textToType, which uses the puzzle as an index.
    return -1;
}

struct Typed
{
    std::string text;
    std::optional<Spelling> spelling;
};

// What an editor's text turns into when the player types: the right answer,
// its second spelling, near misses, other answers and plain noise, each with
// the spelling it is, if any.
Typed textToType(std::mt19937 &rng, int puzzle, int editor)
{
    const Asocijacija &a = katalog[static_cast<std::size_t>(puzzle)];
    const std::string &answer = editor == finalEditor ? a.konacnoResenje : a.resenjaKolona[editor];
    const std::string &second = editor == finalEditor ? a.drugoKonacno : a.drugaResenja[editor];
    const Spelling own{puzzle, editor};
    // Two of the nine cases give the right answer, so that editors are solved often enough; most
    // of the others are texts the board must refuse.
    switch (below(rng, 9)) {
    case 0:
    case 1:
        return {answer, own};
    case 2:
        // Without a second spelling this slot holds the filler, which must not be accepted as an
        // answer although it stands in the catalogue.
        if (second == bezDrugogResenja)
            return {second, std::nullopt};
        return {second, own};
    case 3:
        return {std::string(bezDrugogResenja), std::nullopt};
    case 4: {
        // Capital first letter; the Serbian letters sit one code point below
        // their lower case, within the same last UTF-8 byte.
        std::string s = answer;
        // "slama" becomes "Slama" by its first byte. In "žica" the first letter is C5 BE, and
        // taking one from the second byte gives C5 BD, which is Ž. Answers are compared exactly,
        // so neither form may solve anything.
        if (static_cast<unsigned char>(s[0]) < 0x80)
            s[0] = static_cast<char>(s[0] - 'a' + 'A');
        else
            s[1] = static_cast<char>(s[1] - 1);
        return {s, std::nullopt};
    }
    case 5:
        return {below(rng, 2) == 0 ? " " + answer : answer + " ", std::nullopt};
    case 6:
        return {"", std::nullopt};
    case 7: {
        // The draw may hit the current puzzle and even the same editor. The spelling goes along
        // with the text, so such a hit is expected to solve it and the rest are not.
        const int other = below(rng, brojAsocijacija);
        const Asocijacija &o = katalog[static_cast<std::size_t>(other)];
        const int k = below(rng, brojKolona + 1);
        return {k == finalEditor ? o.konacnoResenje : o.resenjaKolona[k], Spelling{other, k}};
    }
    default: {
        // Up to 12 random bytes: the odds of one being a spelling are below
        // one in a billion.
        std::string s(static_cast<std::size_t>(below(rng, 13)), '\0');
        // Any byte can occur, zero and broken UTF-8 included, and the text may be empty.
        for (char &c : s)
            c = static_cast<char>(below(rng, 256));
        return {s, std::nullopt};
    }
    }
}

// Checks one board step: what must hold on any board, what a new board must look like, that
// nothing closes again, and which editors were judged with what result. The expected result comes
// from the state and spellings before the step, never from the game's own comparison of texts.
void checkBoard(const BoardStep &step, const Tabla &before, const Spells &spells, int puzzle,
                const Tabla &t, Report &report)
{
    const Asocijacija &a = t.asocijacija;
    // The test for a negative puzzle comes first and keeps it from being used as an index.
    if (puzzle < 0 || a != katalog[static_cast<std::size_t>(puzzle)])
        report.fail() << "the board holds no catalogue puzzle (or not the one loaded)";

    for (int kolona = 1; kolona <= brojKolona; ++kolona) {
        for (int red = 1; red <= brojPojmova; ++red) {
            const std::string &caption = t.natpisPolja[kolona][red];
            if (fieldOpen(t, kolona, red) && caption != a.pojmovi[kolona][red])
                report.fail() << "field " << slovaKolona[kolona] << red << " reads \"" << caption
                              << "\"";
        }
        // A solved column shows the main answer even if the second spelling was typed, and its
        // four clues are open, whether or not the player had opened them.
        if (kolonaResena(t, kolona)) {
            if (t.natpisKolone[kolona] != a.resenjaKolona[kolona])
                report.fail() << "column " << slovaKolona[kolona] << " reads \""
                              << t.natpisKolone[kolona] << "\"";
            for (int red = 1; red <= brojPojmova; ++red) {
                if (!fieldOpen(t, kolona, red))
                    report.fail() << "column " << slovaKolona[kolona] << " is solved, field " << red
                                  << " still closed";
            }
        }
    }
    if (konacnoReseno(t)) {
        if (t.natpisKonacnog != a.konacnoResenje)
            report.fail() << "the final button reads \"" << t.natpisKonacnog << "\"";
        // Solving the final solves the whole board, so no column may be left behind.
        for (int kolona = 1; kolona <= brojKolona; ++kolona) {
            if (!kolonaResena(t, kolona))
                report.fail() << "the final is solved, column " << slovaKolona[kolona] << " is not";
        }
    }

    int open = 0;
    for (int editor = finalEditor; editor <= brojKolona; ++editor)
        open += editorOpen(t, editor) ? 1 : 0;
    if (open > 1)
        report.fail() << open << " editors open at once";
    if (t.konacnoOtvoreno && konacnoReseno(t))
        report.fail() << "the final editor is open over a solved final";
    // The one way an editor stays open over a solved column: it was being
    // opened when the final editor it closed held the right answer.
    for (int kolona = 1; kolona <= brojKolona; ++kolona) {
        // Example: the final editor holds the right answer and the player opens column B. Closing
        // the final solves everything, B included, and B's editor opens all the same. With the
        // final unsolved there is no such path.
        if (t.kolonaOtvorena[kolona] && kolonaResena(t, kolona) && !konacnoReseno(t))
            report.fail() << "column " << slovaKolona[kolona]
                          << "'s editor is open over its solved column";
    }

    if (step.op == BoardOp::novaTabla) {
        for (int kolona = 1; kolona <= brojKolona; ++kolona) {
            for (int red = 1; red <= brojPojmova; ++red) {
                if (fieldOpen(t, kolona, red))
                    report.fail() << "a new board shows field " << slovaKolona[kolona] << red
                                  << " open";
            }
            if (kolonaResena(t, kolona))
                report.fail() << "a new board shows column " << slovaKolona[kolona] << " solved";
        }
        if (konacnoReseno(t))
            report.fail() << "a new board shows the final solved";
        if (t.kolonaOtvorena != before.kolonaOtvorena || t.unosKolone != before.unosKolone ||
            t.konacnoOtvoreno != before.konacnoOtvoreno || t.unosKonacnog != before.unosKonacnog)
            report.fail() << "a new board touched the editors";
        // The remaining rules compare two states of one board; after a new board the fields have
        // rightly closed again.
        return;
    }

    // Within one board nothing closes again, and only what the operation
    // opens is opened.
    if (konacnoReseno(before) && !konacnoReseno(t))
        report.fail() << "the solved final closed again";
    for (int kolona = 1; kolona <= brojKolona; ++kolona) {
        if (kolonaResena(before, kolona) && !kolonaResena(t, kolona))
            report.fail() << "solved column " << slovaKolona[kolona] << " closed again";
        for (int red = 1; red <= brojPojmova; ++red) {
            const bool was = fieldOpen(before, kolona, red);
            const bool is = fieldOpen(t, kolona, red);
            // A field may open for two reasons: it was clicked, or its column got solved in this
            // step. Any other opening is reported.
            const bool clicked =
                step.op == BoardOp::otkrijPolje && step.a == kolona && step.b == red;
            if (was && !is)
                report.fail() << "field " << slovaKolona[kolona] << red << " closed again";
            if (!was && is && !clicked && !kolonaResena(t, kolona))
                report.fail() << "field " << slovaKolona[kolona] << red << " opened by itself";
            if (clicked && !is)
                report.fail() << "the clicked field stayed closed";
        }
    }

    // Judging: which editors the operation closes and judges, which it opens.
    std::array<bool, brojKolona + 1> judged{};
    // Stays -1 if the operation opens no editor. That includes opening a column or final already
    // solved, which judges nothing and must leave all editors as they were.
    int opened = -1;
    switch (step.op) {
    case BoardOp::otvoriKolonu:
        if (!kolonaResena(before, step.a)) {
            // Opening one editor closes and judges all the others, even those that were not open
            // but hold text. The one being opened is left out and keeps its text.
            judged.fill(true);
            judged[static_cast<std::size_t>(step.a)] = false;
            opened = step.a;
        }
        break;
    case BoardOp::otvoriKonacno:
        if (!konacnoReseno(before)) {
            judged.fill(true);
            judged[finalEditor] = false;
            opened = finalEditor;
        }
        break;
    case BoardOp::zatvoriKolonu:
    case BoardOp::zatvoriKonacno:
        judged[static_cast<std::size_t>(step.a)] = true;
        break;
    case BoardOp::otkrijSve:
        judged.fill(true);
        break;
    default:
        break;
    }
    const bool finalAccepted =
        judged[finalEditor] && solves(spells[finalEditor], puzzle, finalEditor);
    // Both revealing everything and a right final answer solve the final and all columns, so the
    // two share one expectation below.
    const bool everything = step.op == BoardOp::otkrijSve || finalAccepted;
    // Compared in both directions: a right answer that was refused fails here, and so does a final
    // solved without cause.
    if (konacnoReseno(t) != (konacnoReseno(before) || everything))
        report.fail() << "the final is " << (konacnoReseno(t) ? "solved" : "unsolved")
                      << ", its editor " << (judged[finalEditor] ? "judged" : "not judged")
                      << " holding " << quoted(before.unosKonacnog);
    for (int editor = finalEditor; editor <= brojKolona; ++editor) {
        const std::size_t e = static_cast<std::size_t>(editor);
        if (editor != finalEditor) {
            // A column is solved if it was before, if the whole board is, or if its own editor was
            // judged with one of its spellings. Right text in an editor that was not judged must
            // not count yet.
            const bool expectSolved = kolonaResena(before, editor) || everything ||
                                      (judged[e] && solves(spells[e], puzzle, editor));
            if (kolonaResena(t, editor) != expectSolved)
                report.fail() << "column " << slovaKolona[editor] << " is "
                              << (expectSolved ? "unsolved" : "solved") << ", its editor "
                              << (judged[e] ? "judged" : "not judged") << " holding "
                              << quoted(typed(before, editor));
        }
        // Judging empties the editor whether the text was right or wrong.
        if (judged[e] && (editorOpen(t, editor) || !typed(t, editor).empty()))
            report.fail() << "the " << editorName(editor) << " editor was judged but is still "
                          << (editorOpen(t, editor) ? "open" : "holding text");
        if (editor == opened &&
            (!editorOpen(t, editor) || typed(t, editor) != typed(before, editor)))
            report.fail() << "the " << editorName(editor) << " editor did not open with its text";
        // Typing is exempt because the test itself has just changed the text of an editor.
        if (!judged[e] && editor != opened && step.op != BoardOp::typing &&
            (editorOpen(t, editor) != editorOpen(before, editor) ||
             typed(t, editor) != typed(before, editor)))
            report.fail() << "the " << editorName(editor)
                          << " editor changed without being judged or opened";
    }
}

TEST_F(RandomPlay, BoardKeepsItsRulesWhateverThePlayerDoes)
{
    // A typed text solves exactly the editor whose spelling it is only while
    // no spelling in the catalogue is empty or written twice.
    std::vector<std::string> spellings;
    for (const Asocijacija &a : katalog) {
        for (int kolona = 1; kolona <= brojKolona; ++kolona)
            spellings.insert(spellings.end(), {a.resenjaKolona[kolona], a.drugaResenja[kolona]});
        spellings.insert(spellings.end(), {a.konacnoResenje, a.drugoKonacno});
    }
    // The filler stands in for many missing spellings and would be found as a duplicate, so it
    // goes first.
    std::erase(spellings, std::string(bezDrugogResenja));
    // Sorting puts equal spellings next to each other, which adjacent_find needs, and would bring
    // an empty one to the front, where a single look is enough.
    std::ranges::sort(spellings);
    ASSERT_EQ(std::ranges::adjacent_find(spellings), spellings.end()) << "a spelling twice";
    ASSERT_NE(spellings.front(), "");

    Tabla tabla;
    Spells spells; // what the editors' texts spell
    History<BoardStep> history;
    int puzzle = -1;
    int boards = 0, columnsByTyping = 0, finalsByTyping = 0, openOverSolved = 0;

    // The board draws its puzzles from the program's generator.
    random_generator::fixSeed(rng());
    // One seed serves the whole walk, since drawing a puzzle does not reseed; the boards differ
    // because each draw goes on from the last.
    random_generator::reseedFromClock();

    for (int step = 0; step < boardSteps; ++step) {
        BoardStep op;
        std::optional<Spelling> spelling;
        int openEditor = -1;
        // Ends at -1 if all editors are closed. checkBoard has already made sure after the
        // previous step that at most one is open.
        for (int editor = finalEditor; editor <= brojKolona; ++editor)
            openEditor = editorOpen(tabla, editor) ? editor : openEditor;

        const int roll = step == 0 ? 0 : below(rng, 200);
        if (roll < 2) {
            op.op = BoardOp::novaTabla;
        } else if (roll < 3) {
            op.op = BoardOp::otkrijSve;
        } else if (roll < 60) {
            op.op = BoardOp::otkrijPolje;
            op.a = 1 + below(rng, brojKolona);
            op.b = 1 + below(rng, brojPojmova);
        } else if (roll < 90) {
            op.op = BoardOp::otvoriKolonu;
            op.a = 1 + below(rng, brojKolona);
        } else if (roll < 105) {
            op.op = BoardOp::otvoriKonacno;
        } else if (roll < 130 && openEditor != -1) {
            // "OK" or Enter: only an open editor has them.
            op.op = openEditor == finalEditor ? BoardOp::zatvoriKonacno : BoardOp::zatvoriKolonu;
            // For the final this is 0, the index under which checkBoard marks it as judged.
            op.a = openEditor;
        } else {
            // Mostly into the open editor; a covered one can take the focus too.
            op.op = BoardOp::typing;
            // Three times out of four the text goes into the open editor; otherwise, or with none
            // open, any of the five is drawn. That leaves text waiting in closed editors, which a
            // later opening has to judge.
            op.a = openEditor != -1 && below(rng, 4) != 0 ? openEditor : below(rng, brojKolona + 1);
            Typed entered = textToType(rng, puzzle, op.a);
            op.text = std::move(entered.text);
            spelling = entered.spelling;
        }

        const Tabla before = tabla;
        // Judging empties an editor and the loop below then forgets its spelling, so checkBoard
        // needs the spellings as they stood before the step.
        const Spells spellsBefore = spells;
        switch (op.op) {
        case BoardOp::novaTabla:
            novaTabla(tabla);
            puzzle = puzzleOnBoard(tabla);
            op.a = puzzle;
            ++boards;
            break;
        case BoardOp::otkrijPolje:
            otkrijPolje(tabla, op.a, op.b);
            break;
        case BoardOp::otvoriKolonu:
            otvoriKolonu(tabla, op.a);
            break;
        case BoardOp::zatvoriKolonu:
            zatvoriKolonu(tabla, op.a);
            // Counts a column only if this closing solved it. The difference of the two states
            // adds 0 or 1.
            columnsByTyping += kolonaResena(tabla, op.a) && !kolonaResena(before, op.a);
            break;
        case BoardOp::otvoriKonacno:
            otvoriKonacno(tabla);
            break;
        case BoardOp::zatvoriKonacno:
            zatvoriKonacno(tabla);
            finalsByTyping += konacnoReseno(tabla) && !konacnoReseno(before);
            break;
        case BoardOp::otkrijSve:
            otkrijSve(tabla);
            break;
        case BoardOp::typing:
            (op.a == finalEditor ? tabla.unosKonacnog : tabla.unosKolone[op.a]) = op.text;
            // Kept in step with the text just stored; a spelling left from earlier text would make
            // checkBoard expect the wrong verdict.
            spells[static_cast<std::size_t>(op.a)] = spelling;
            break;
        }
        // A judged editor is emptied, and an empty text spells nothing.
        for (int editor = finalEditor; editor <= brojKolona; ++editor) {
            if (typed(tabla, editor).empty())
                spells[static_cast<std::size_t>(editor)].reset();
        }
        // Counts an editor when it enters this state, not for each step it remains there, so one
        // left open for long still counts once.
        for (int kolona = 1; kolona <= brojKolona; ++kolona)
            openOverSolved += tabla.kolonaOtvorena[kolona] && kolonaResena(tabla, kolona) &&
                              !(before.kolonaOtvorena[kolona] && kolonaResena(before, kolona));
        history.add(op, step);

        Report report;
        checkBoard(op, before, spellsBefore, puzzle, tabla, report);
        if (report.broken || HasFailure()) {
            stop(step, op, report, history);
            return;
        }
    }
    std::cout << "[ Board    ] " << boards << " boards, " << columnsByTyping << " columns and "
              << finalsByTyping << " finals solved by typing, " << openOverSolved
              << " editors left open over a solved board\n";
    // Two rolls in 200 over 500,000 steps give about 5,000 boards. The totals that follow depend
    // on several steps meeting, such as typing the right text and then closing that editor, and
    // would fall if the mix of operations were shifted.
    EXPECT_GT(boards, 2000);
    EXPECT_GT(columnsByTyping, 500) << "columns solved by their own editor";
    EXPECT_GT(finalsByTyping, 400) << "finals solved by their own editor";
    EXPECT_GT(openOverSolved, 500) << "editors left open by a final solved while opening them";
}

} // namespace
