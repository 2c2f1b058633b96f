/*
 * Plays whole rounds of Tobrik through the rules' functions and checks two things after each step:
 * the round state in runda and what the rules had a RecordingView draw. The fixture's helpers turn
 * digit strings into picks, checks and clicks, so a test reads as a sequence of moves. A round
 * begins with novaRunda, after which the drawn combination is replaced by a known one; picks then
 * fill the current row and proveri scores it. One test compares the scoring with the independent
 * standardPegs for every pair of combination and row, while the others follow single rounds
 * through wins, reveals, corrections and restarts.
 */
#include "recording_view.h"
#include "standard_pegs.h"
#include "tobrik.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace mindora;

namespace mindora {

// A checked row in a failure message: "1634 in row 3: 0 red, 3 grey".
void PrintTo(const ProverenRed &proveren, std::ostream *os)
{
    // The symbols are streamed as plain numbers without separators, which stays readable because
    // each is a single digit.
    for (const std::int32_t s : proveren.simboli)
        *os << s;
    *os << " in row " << proveren.provera.red << ": " << proveren.provera.tacnih << " red, "
        << proveren.provera.delimicnih << " grey";
}

} // namespace mindora

namespace {

// Symbols are written as digit strings: "2461" is tref, herc, zvezda, tobrik.
OneBased<std::int32_t, brojPolja> digits(const std::string &symbols)
{
    // The string needs at least brojPolja characters. It is indexed from 0 and the result from 1,
    // so "2461" puts 2 at index 1 and 1 at index 4.
    OneBased<std::int32_t, brojPolja> values;
    for (int k = 1; k <= brojPolja; ++k)
        values[k] = symbols[static_cast<std::size_t>(k - 1)] - '0';
    return values;
}

// The inverse of digits, for comparing and printing rows. A position holding 0 has no symbol, so
// an untouched choice reads "0000".
std::string text(const OneBased<std::int32_t, brojPolja> &values)
{
    std::string s;
    for (int k = 1; k <= brojPolja; ++k)
        s += static_cast<char>('0' + values[k]);
    return s;
}

// GoogleTest builds a new fixture for each test, so runda and view start out default-constructed.
// Within a test they persist across calls of start, which lets a test check that a new round drops
// the old one's state.
class TobrikRound : public ::testing::Test
{
protected:
    TobrikRunda runda;
    RecordingView view;

    // The order matters: novaRunda puts a combination of its own into the round, so the known one
    // has to be written after it.
    void start(const std::string &combination)
    {
        novaRunda(runda, view);
        runda.kombinacija = digits(combination);
    }
    // Sends one pick per character and sets no limit, so tests can also send more picks than a row
    // holds or only the one that fills a gap.
    void pick(const std::string &symbols)
    {
        for (char c : symbols)
            izaberiSimbol(runda, view, static_cast<Simbol>(c - '0'));
    }
    // The row need not be complete in itself: after a cleared cell, one symbol is enough if it
    // fills the row. The expectation on the check button guards against scoring a row that is not
    // full.
    Provera play(const std::string &row)
    {
        pick(row);
        EXPECT_TRUE(view.checkButtonShown) << "a full row offers the check";
        return proveri(runda, view);
    }
    // Returns what the rules answer: true if the cell was cleared, false if the click was ignored.
    bool click(int red, int kolona) { return obrisiPolje(runda, view, red, kolona); }

    // Rows count from 1, so row 1 lies at firstRowTop and row 3 two pitches below it.
    int buttonTopBeside(int red) const
    {
        return RecordingView::firstRowTop + RecordingView::rowPitch * (red - 1);
    }

    // Accepts 7 or more for pokusaj, because a check left waiting by a reveal still moves it on to
    // 8.
    void expectRevealed(const std::string &combination) const
    {
        EXPECT_TRUE(view.solutionLabelShown);
        EXPECT_EQ(view.solution, combination);
        EXPECT_GE(runda.pokusaj, 7) << "the round is over";
    }

    // Looks at the drawing as well as the state, since either could keep something from the
    // previous round. The combination is random here, so only its range can be checked.
    void expectCleanRound() const
    {
        for (int red = 1; red <= brojRedova; ++red) {
            SCOPED_TRACE("row " + std::to_string(red));
            EXPECT_EQ(view.cells[red], "____");
            EXPECT_EQ(view.pegs[red], "????");
        }
        EXPECT_EQ(view.solution, "____");
        EXPECT_FALSE(view.solutionLabelShown);
        EXPECT_FALSE(view.checkButtonShown);
        EXPECT_EQ(view.checkButtonTop, buttonTopBeside(1));
        EXPECT_EQ(runda.pokusaj, 1);
        EXPECT_EQ(runda.pozicija, 1);
        EXPECT_EQ(text(runda.izbor), "0000");
        EXPECT_TRUE(runda.provereni.empty()) << "no row is checked yet";
        for (int k = 1; k <= brojPolja; ++k) {
            EXPECT_GE(runda.kombinacija[k], kod(Simbol::tobrik));
            EXPECT_LE(runda.kombinacija[k], kod(Simbol::zvezda));
        }
    }
};

TEST_F(TobrikRound, CheckDrawsRedPegsThenGreyPegsThenQuestionMarks)
{
    // Reds come first, then greys, whatever the positions. In the first case position 1 matches
    // and gives the red; the 2 and one more 1 of the row find partners among the remaining 1, 2, 2
    // and give two greys, and the last 1 gets the question mark.
    const struct
    {
        std::string combination, row, pegs;
    } cases[] = {
        // clang-format off
        {"1122", "1211", "RGG?"}, // the third 1 of the row finds no partner left
        {"3123", "3333", "RR??"}, // a repeated guess is not grey for symbols already red
        {"5656", "6565", "GGGG"},
        {"2461", "2461", "RRRR"},
        {"1234", "5566", "????"},
        {"1213", "2131", "GGGG"}, // pegs count, they do not point at positions
        {"6611", "1166", "GGGG"},
        {"4444", "4114", "RR??"},
        // clang-format on
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("combination " + c.combination + ", row " + c.row);
        start(c.combination);
        play(c.row);
        EXPECT_EQ(view.cells[1], c.row);
        EXPECT_EQ(view.pegs[1], c.pegs);
        EXPECT_EQ(text(runda.kombinacija), c.combination) << "only a copy is marked";
    }
}

// Counts n through all 1296 rows as a base-6 number, lowest digit first, with each digit shifted
// from 0..5 to 1..6. So n = 0 gives 1111, n = 7 gives 2211 and n = 1295 gives 6666.
std::vector<Symbols> allCombinations()
{
    std::vector<Symbols> all;
    for (int n = 0; n < 6 * 6 * 6 * 6; ++n) {
        Symbols c{};
        int rest = n;
        for (int &symbol : c) {
            symbol = rest % 6 + 1;
            rest /= 6;
        }
        all.push_back(c);
    }
    return all;
}

TEST_F(TobrikRound, EveryRowAgainstEveryCombinationGetsTheStandardPegs)
{
    const auto all = allCombinations();
    long mismatches = 0;
    std::string firstMismatch;
    for (const auto &combination : all) {
        // One round serves all 1296 rows of this combination. Only pokusaj is put back by hand, so
        // the replay relies on proveri returning the pick position to the start of a row, also
        // after a win.
        novaRunda(runda, view);
        for (int k = 1; k <= brojPolja; ++k)
            runda.kombinacija[k] = combination[static_cast<std::size_t>(k - 1)];
        for (const auto &row : all) {
            // Replays row 1 instead of starting 1.7 million rounds.
            runda.pokusaj = 1;
            // Wipes the pegs of the previous row, so that a check that draws nothing cannot pass
            // on old pegs.
            view.pegs[1] = "????";
            for (int symbol : row)
                izaberiSimbol(runda, view, static_cast<Simbol>(symbol));
            const Provera provera = proveri(runda, view);
            const std::string expected = standardPegs(combination, row);
            // The counts the check hands back are the pegs it drew.
            const Provera counted{1, static_cast<int>(std::ranges::count(expected, 'R')),
                                  static_cast<int>(std::ranges::count(expected, 'G'))};
            // The counter is raised only when the left side found a mismatch, and the text is
            // built only for the first one. A broken rule thus gives one readable failure instead
            // of a flood of them.
            if ((view.pegs[1] != expected || provera != counted) && mismatches++ == 0)
                firstMismatch = "combination " + text(runda.kombinacija) + ", row " +
                                view.cells[1] + ": drew " + view.pegs[1] + " and returned " +
                                std::to_string(provera.tacnih) + " red, " +
                                std::to_string(provera.delimicnih) + " grey, expected " + expected;
        }
    }
    EXPECT_EQ(mismatches, 0) << firstMismatch;
}

// The history is what F1 reads back: each scored row as it was sent to the
// check, corrections included, never the marks the scoring leaves on it.
TEST_F(TobrikRound, HistoryKeepsEachScoredRowAsPlayed)
{
    // Against 2461, row 1111 earns one red, and 2414 earns two reds and a grey for its 1. In the
    // third row the cleared 2 is replaced by 6, so 1634 is what gets scored: three greys for 1, 6
    // and 4.
    start("2461");
    play("1111");
    play("2414");
    pick("1234");
    click(3, 2);
    play("6");
    EXPECT_EQ(runda.provereni, (std::vector<ProverenRed>{{digits("1111"), {1, 1, 0}},
                                                         {digits("2414"), {2, 2, 1}},
                                                         {digits("1634"), {3, 0, 3}}}));

    // A check left waiting by the reveal scores no row.
    pick("2461");
    otkrijResenje(runda, view);
    // Taken as a copy, because proveri works on the same runda. The waiting row equals the
    // combination, so scoring it would add a clear win to the history.
    const auto beforeWaiting = runda.provereni;
    proveri(runda, view);
    EXPECT_EQ(runda.provereni, beforeWaiting);

    start("2461");
    play("2461");
    EXPECT_EQ(runda.provereni, (std::vector<ProverenRed>{{digits("2461"), {1, 4, 0}}}))
        << "a new round starts its own history";
}

TEST_F(TobrikRound, RoundWonAtAttemptThreeShowsTheCombinationAndStopsDrawingPicks)
{
    start("2461");
    play("1111");
    play("3333");
    EXPECT_EQ(view.checkButtonTop, buttonTopBeside(3));
    EXPECT_EQ(play("2461"), (Provera{3, 4, 0}));

    EXPECT_EQ(view.pegs[3], "RRRR");
    expectRevealed("2461");
    EXPECT_FALSE(view.checkButtonShown);

    // Comparing the request count also catches a draw that leaves the picture unchanged, which the
    // cells alone would not show.
    const int requestsBefore = view.requests;
    pick("123456");
    // Tries both the row just scored and the one that would have come next.
    EXPECT_FALSE(click(3, 1));
    EXPECT_FALSE(click(4, 1));
    EXPECT_EQ(view.requests, requestsBefore) << "nothing is drawn once the round is over";
    for (int red = 4; red <= brojRedova; ++red) {
        EXPECT_EQ(view.cells[red], "____");
        EXPECT_EQ(view.pegs[red], "????");
    }
    EXPECT_FALSE(view.checkButtonShown);
}

TEST_F(TobrikRound, SixthCheckShowsTheCombinationEvenWhenNotFound)
{
    start("1111");
    for (int red = 1; red <= brojRedova; ++red) {
        SCOPED_TRACE("row " + std::to_string(red));
        EXPECT_EQ(view.solution, "____");
        EXPECT_FALSE(view.solutionLabelShown);
        EXPECT_EQ(view.checkButtonTop, buttonTopBeside(red));
        // 2345 shares no symbol with 1111, so each check draws question marks only and the round
        // can end solely by running out of rows.
        play("2345");
        EXPECT_EQ(view.pegs[red], "????");
    }
    expectRevealed("1111");
    EXPECT_FALSE(view.checkButtonShown);
}

TEST_F(TobrikRound, FifthAndSixthPickInAFullRowChangeNothing)
{
    start("1111");
    pick("1234");
    pick("56");
    EXPECT_EQ(view.cells[1], "1234");
    EXPECT_EQ(text(runda.izbor), "1234");
    EXPECT_TRUE(view.checkButtonShown);
    // The position moves on even for ignored picks: it starts at 1 and six picks bring it to 7.
    EXPECT_EQ(runda.pozicija, 7);
}

TEST_F(TobrikRound, ClearedCellTakesTheNextPickAndTheFollowingPickOverwritesOnward)
{
    start("1111");
    pick("1234");
    // Clearing moves the pick position to that cell. The 5 therefore lands in cell 2, and the 6
    // goes on to cell 3, where it replaces the 3 rather than being refused.
    EXPECT_TRUE(click(1, 2));
    EXPECT_EQ(view.cells[1], "1_34");
    EXPECT_FALSE(view.checkButtonShown);

    pick("5");
    EXPECT_EQ(view.cells[1], "1534");
    EXPECT_TRUE(view.checkButtonShown);

    pick("6");
    EXPECT_EQ(view.cells[1], "1564");
    EXPECT_EQ(text(runda.izbor), "1564");
}

TEST_F(TobrikRound, CheckStaysHiddenUntilEveryClearedCellIsFilledAgain)
{
    start("1111");
    pick("1234");
    // The last click decides where picking continues, so the 5 goes into cell 4 and cell 2 stays
    // empty.
    click(1, 2);
    click(1, 4);
    pick("5");
    EXPECT_EQ(view.cells[1], "1_35");
    EXPECT_FALSE(view.checkButtonShown);

    pick("6"); // past the fourth position: stored nowhere
    EXPECT_EQ(view.cells[1], "1_35");
    EXPECT_FALSE(view.checkButtonShown);

    // Clicking a cell that is already empty still brings the pick position back to it, and this is
    // how the gap gets filled.
    click(1, 2);
    pick("6");
    EXPECT_EQ(view.cells[1], "1635");
    EXPECT_TRUE(view.checkButtonShown);
}

TEST_F(TobrikRound, CellsOfOtherRowsIgnoreClicks)
{
    start("1111");
    play("2345");
    pick("23");
    const RecordingView viewBefore = view;
    ASSERT_EQ(view.cells[2], "23__");
    const TobrikRunda rundaBefore = runda;

    // Row 1 is already scored, and rows 3 and 6 are not reached yet; row 2 is the one in play.
    for (int red : {1, 3, 6})
        EXPECT_FALSE(click(red, 1));

    EXPECT_EQ(view.requests, viewBefore.requests);
    EXPECT_EQ(view.cells[2], "23__");
    EXPECT_EQ(runda.pozicija, rundaBefore.pozicija);
    EXPECT_EQ(text(runda.izbor), text(rundaBefore.izbor));
}

TEST_F(TobrikRound, RevealAtAttemptOneEndsTheRoundWithoutOfferingACheck)
{
    start("3142");
    otkrijResenje(runda, view);
    expectRevealed("3142");
    EXPECT_FALSE(view.checkButtonShown);

    pick("3142");
    EXPECT_EQ(view.cells[1], "____");
    EXPECT_FALSE(view.checkButtonShown);
}

TEST_F(TobrikRound, RevealWithAFullRowWaitingKeepsTheCheckButItDrawsNoPegs)
{
    start("3142");
    pick("3142");
    otkrijResenje(runda, view);
    expectRevealed("3142");
    EXPECT_TRUE(view.checkButtonShown);

    // The waiting row equals the combination, so an empty Provera shows that the check skipped the
    // scoring instead of finding no match.
    EXPECT_EQ(proveri(runda, view), Provera{}) << "no row scored";
    EXPECT_EQ(runda.pokusaj, 8);
    for (int red = 1; red <= brojRedova; ++red)
        EXPECT_EQ(view.pegs[red], "????");
    expectRevealed("3142");
    EXPECT_FALSE(view.checkButtonShown);
}

TEST_F(TobrikRound, NewRoundStartsCleanWhateverCameBefore)
{
    // Each entry leaves the round in a different state for the same novaRunda call. The lambdas
    // work on the fixture's own runda and view, so they must run inside the loop, after the reset.
    const struct
    {
        const char *name;
        std::function<void()> before;
    } cases[] = {
        {"the very first round", [] {}},
        {"won at attempt 3",
         [&] {
             start("2461");
             play("1111");
             play("3333");
             play("2461");
         }},
        {"six checks",
         [&] {
             start("2461");
             for (int red = 1; red <= brojRedova; ++red)
                 play("5555");
         }},
        {"half a row",
         [&] {
             start("2461");
             play("1234");
             pick("56");
         }},
        {"full row with extra picks",
         [&] {
             start("2461");
             pick("123456");
         }},
        {"a cleared cell",
         [&] {
             start("2461");
             pick("1234");
             click(1, 2);
         }},
        {"revealed at attempt 1",
         [&] {
             start("2461");
             otkrijResenje(runda, view);
         }},
        {"revealed with a full row waiting, then checked",
         [&] {
             start("2461");
             pick("2461");
             otkrijResenje(runda, view);
             proveri(runda, view);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Without this reset a case would inherit what the previous one left behind, and "the very
        // first round" would only be true as long as it stays first in the table.
        runda = TobrikRunda{};
        view = RecordingView{};
        c.before();
        novaRunda(runda, view);
        expectCleanRound();
    }
}

} // namespace
